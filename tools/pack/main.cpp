/*
 * Command line entry of the packer: picks a command by its name and number of arguments and hands
 * the work to the pack library. Failures travel up as exceptions to one handler in main, so the
 * commands themselves return nothing about them. The exit status is 0 for success, 1 for a failed
 * command and 2 for a wrong call.
 */
#include "pack/Build.h"
#include "pack/BundleTools.h"
#include "pack/ContactSheet.h"
#include "pack/Content.h"
#include "pack/Files.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>

namespace brisko::pack {
namespace {

constexpr char USAGE[] = R"(usage:
  brisko-pack build CONTENT BUNDLE SANDBOX_FILES CACHE
      Brings the bundle and the sandbox's files up to date with the content folder.
  brisko-pack sheet CONTENT FEATURE SHEET.png [PATTERN]
      Draws a feature's pictures, or those whose name or source file matches, on one sheet.
  brisko-pack folder PICTURES BUNDLE LOGICAL_PATH
      Packs a folder of pictures as a library (with a timeline.json: as a clip) and lists its digest.
  brisko-pack scramble BUNDLE NEW_BUNDLE
      Copies a bundle in the scrambled form.
)";

void writeSheet(const QString& content, const QString& feature, const QString& file, const QString& pattern) {
    const QRegularExpression filter(pattern);
    // Checked before the content is read, so a mistyped pattern fails at once with Qt's
    // explanation.
    if (!filter.isValid())
        throw PackError(pattern + ": " + filter.errorString());
    if (!makeContactSheet(readContent(content, feature), feature, filter).save(file))
        throw PackError("cannot write " + file);
}

/// False when the arguments make no command.
bool runCommand(const QString& command, const QStringList& arguments) {
    const qsizetype count = arguments.size();
    if (command == "build" && count == 4) {
        const Build::Report report = Build({arguments[0], arguments[1], arguments[2], arguments[3]}).run();
        // A build that wrote nothing prints nothing, even if it rendered something.
        if (report.written > 0)
            std::printf("brisko-pack: %d rendered, %d written\n", report.rendered, report.written);
    } else if (command == "sheet" && (count == 3 || count == 4)) {
        // Without a fourth argument, value(3) gives an empty pattern, which matches any text.
        writeSheet(arguments[0], arguments[1], arguments[2], arguments.value(3));
    } else if (command == "folder" && count == 3) {
        packFolder(arguments[0], arguments[1], arguments[2]);
    } else if (command == "scramble" && count == 2) {
        scrambleBundle(arguments[0], arguments[1]);
    } else {
        return false;
    }
    return true;
}

} // namespace
} // namespace brisko::pack

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen"); // Fonts need a platform, but the build has no display.
    const QTemporaryDir runtimeFolder;       // Without one, Qt warns in every build outside a desktop session.
    qputenv("XDG_RUNTIME_DIR", runtimeFolder.path().toLocal8Bit());
    // Built after both variables are set, since its constructor loads the platform. Being declared
    // after the folder, it is also destroyed before the folder is removed.
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    try {
        // value(1) and mid(2) tolerate a short list, so a call without arguments matches no
        // command and ends at the usage text.
        if (brisko::pack::runCommand(arguments.value(1), arguments.mid(2)))
            return 0;
        std::fputs(brisko::pack::USAGE, stderr);
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brisko-pack: %s\n", error.what());
        return 1;
    }
}
