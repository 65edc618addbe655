/*
 * Measures how long a process takes from its launch to its first output, for the client and for a
 * bare window program. timeStarts() launches the two by turns; the client is this same program,
 * sent into startAsClient() by its first argument. Parent and child have to agree on the order of
 * the arguments and on a line written to standard output once the picture is there.
 * installDevice() runs before startClient(), here as in the benchmark itself.
 */
#include "tools/bench/Start.h"

#include "app/Client.h"
#include "platform/content/EmbeddedPictures.h"
#include "platform/device/Descriptor.h"
#include "platform/display/BitmapData.h"
#include "platform/io/Folders.h"
#include "platform/io/StandInKeyring.h"
#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"
#include "platform/window/Window.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Finder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <iostream>

namespace brisko::bench {
namespace {

constexpr int STARTS = 7;

/// Until the program writes its first line.
double timeStart(const QString& program, const QStringList& arguments) {
    const bool hasDisplay = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(program, hasDisplay ? arguments : arguments + QStringList{"-platform", "offscreen"});
    // False also when the process ends without output or when 30 seconds pass, Qt's default limit.
    const bool shown = process.waitForReadyRead();
    const double time = double(timer.nsecsElapsed()) / 1e6;
    // Both programs would run on in their event loops. Waiting for the end keeps one from
    // overlapping the next start.
    process.kill();
    process.waitForFinished();
    if (!shown)
        throw std::runtime_error(program.toStdString() +
                                 " did not start: " + process.readAllStandardError().toStdString());
    return time;
}

} // namespace

StartTimes timeStarts(const QString& operatorHost) {
    const QString self = QCoreApplication::applicationFilePath();
    std::vector<double> client;
    std::vector<double> reference;
    for (int count = 0; count < STARTS; ++count) {
        // New in each round, so that no client finds what an earlier one stored.
        const QTemporaryDir data;
        reference.push_back(timeStart(self + "-window", {}));
        client.push_back(timeStart(self, {AS_CLIENT.data(), data.path(), operatorHost}));
    }
    return {percentile(client, 50), percentile(reference, 50)};
}

int startAsClient(int argc, char** argv) {
    Window::prepare();
    const QApplication application(argc, argv);
    // Argument 0 is the program and 1 is AS_CLIENT, so these are the data folder and the host, as
    // timeStarts() lists them.
    installDevice(QApplication::arguments().value(2), QApplication::arguments().value(3));
    startClient();
    const Window window("Brisko", embeddedPicture("appIcon"));

    const Object watcher;
    Frame::getInstance().addEventListener(Frame::RENDER, &watcher, [] {
        if (drive::findAll("LoginScene").empty())
            return;
        QCoreApplication::sendPostedEvents(); // The window's request to be painted.
        // endl flushes; without that the line could stay in the pipe's buffer while the parent
        // waits for it.
        std::cout << "shown" << std::endl;
    });
    return MainLoop::run();
}

void installDevice(const QString& dataFolder, const QString& operatorHost) {
    Folders::install(Folders::below(dataFolder, QCoreApplication::applicationDirPath() + "/bundle"));
    Keyring::install(std::make_shared<StandInKeyring>(dataFolder + "/keyring"));
    Descriptor::install({.operatorHost = operatorHost});
}

} // namespace brisko::bench
