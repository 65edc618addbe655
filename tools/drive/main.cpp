/*
 * Starts the client offscreen on a manual clock, then answers each non-empty line of standard
 * input with one line of JSON until the input ends. Everything that the client is to find in place
 * is installed before startClient().
 */
#include "app/Client.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/SanitizerDefaults.h"
#include "platform/device/Links.h"
#include "platform/io/Folders.h"
#include "platform/io/Json.h"
#include "platform/io/StandInKeyring.h"
#include "platform/time/MainLoop.h"
#include "tools/drive/Driver.h"

#include <QDir>
#include <QGuiApplication>
#include <iostream>

namespace {

constexpr brisko::Milliseconds REQUEST_PATIENCE = 5000;

constexpr auto USAGE = R"(usage: brisko-drive BUNDLE DATA_DIR

Runs the client without a window, on a manual clock. Reads one command a line and answers each with a line of JSON:
  wait MS | tap NAME | tap X Y | drag X1 Y1 X2 Y2 | type TEXT | key enter|backspace|back | shot FILE.png | tree
)";

} // namespace

int main(int argc, char** argv) {
    using namespace brisko;

    // Only the bundle has to exist beforehand; the data folder is not checked.
    if (argc != 3 || !QDir(argv[1]).exists()) {
        std::cerr << USAGE;
        return 2;
    }
    const QString bundle = QDir(argv[1]).absolutePath();
    const QString data = QDir(argv[2]).absolutePath();

    // Qt chooses its platform plugin while the application object is constructed, so this must
    // come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    Clock::useManual();
    MainLoop::setPatience(REQUEST_PATIENCE);
    Folders::install(Folders::below(data, bundle));
    Keyring::install(std::make_shared<StandInKeyring>(data + "/keyring"));
    // Reports each link as opened without opening anything.
    Links::install([](const QString&) { return true; });
    addUncaughtErrorHandler([](const QString& error) { debugLine("Uncaught error: " + error); });
    startClient();

    // std::endl flushes, so a program at the other end of a pipe gets each answer before it sends
    // the next command.
    for (std::string line; std::getline(std::cin, line);)
        if (!line.empty())
            std::cout << Json::write(drive::execute(QString::fromStdString(line))).toStdString() << std::endl;
}
