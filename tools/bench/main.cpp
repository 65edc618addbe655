/*
 * Runs the benchmark from the command line. main() first sorts out the process that is to start as
 * a client; otherwise measure() sets up the sandbox server, the manual clock and the client's
 * folders, and measurePlay() takes the tour. Frames, openings and starts are divided by a
 * reference from the same run, which makes them depend less on the speed of the machine. Each
 * figure is flushed as it is printed, so those already out survive an exception that ends the run.
 */
#include "platform/core/Diagnostics.h"
#include "platform/device/Links.h"
#include "platform/display/Stage.h"
#include "platform/time/Random.h"
#include "sandbox/base/Server.h"
#include "tools/bench/Start.h"
#include "tools/bench/Tour.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Finder.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <iostream>

namespace {

using namespace brisko;
using namespace brisko::bench;

constexpr int FURTHER_ROUNDS = 20;
constexpr int FEW_CARDS = 20;
constexpr int MANY_CARDS = 500;

constexpr auto ABOUT = R"(Plays every screen and animation against a sandbox, and prints "name value" lines.
Standard error tells which were slowest. Frames and openings are timed by the processor's clock, starts by the wall's.
The sandbox runs in the same process, so the memory figures include it; they include no sound and no web page.)";

struct Options {
    double scale;
    // Not checked: 0, a negative number or a word that is no number names none.
    int listed;
};

void print(const char* name, double value) {
    std::cout << name << ' ' << std::round(value * 100) / 100 << std::endl;
}

/// Lists the highest few on standard error, and gives the very highest.
double highest(const char* what, const Meter::Times& times, int listed) {
    std::vector<std::pair<QString, double>> ranking(times.begin(), times.end());
    std::ranges::stable_sort(ranking, std::greater(), &std::pair<QString, double>::second);
    std::cerr << what << ", the highest of " << ranking.size() << ":\n";
    for (int place = 0; place < listed && place < std::ssize(ranking); ++place)
        std::cerr << qPrintable(QString("%1  %2\n").arg(ranking[place].second, 8, 'f', 2).arg(ranking[place].first));
    // Throws when nothing was measured, which ends the run instead of printing a figure.
    return ranking.at(0).second;
}

void measurePlay(sandbox::Server& server, const Options& options) {
    const Ref<Meter> meter = make<Meter>(options.scale);
    Tour tour(*meter, server);
    tour.arrive();
    tour.visitScreens();
    tour.playAnimations();

    const double reference = meter->referenceFrame();
    print("reference_frame_ms", reference);
    print("frame_ratio", highest("95th-percentile frames in ms", meter->frames(), options.listed) / reference);
    print("open_ratio", highest("First openings in ms", meter->openings(), options.listed) / reference);
    print("still_repaints", highest("Repaints of still screens", meter->stillRepaints(), 1));
    // Read before the further rounds and the 500 cards, which could raise it.
    print("peak_rss_mb", peakMemory());

    // Every view has been made by now and the animations have played, so the growth is what 20
    // repetitions add.
    const double before = residentMemory();
    for (int round = 0; round < FURTHER_ROUNDS; ++round)
        tour.visitScreens();
    print("rss_growth_mb", residentMemory() - before);

    // The smaller bag comes first because scrollCards() adds cards and takes none away.
    const double few = tour.scrollCards(FEW_CARDS);
    print("scroll_ratio", tour.scrollCards(MANY_CARDS) / few);
}

void measure(const Options& options) {
    const QTemporaryDir data;
    // Declared after the folder, so it is destroyed before that is removed. It also has to last
    // until the timed starts are over, as they are given its host.
    sandbox::Server server({0, data.filePath("server"), QCoreApplication::applicationDirPath() + "/sandbox-files"});

    Clock::useManual();
    Random::seed(1);
    installDevice(data.filePath("client"), server.host());
    // Reports success without opening anything, so that no link leaves the benchmark.
    Links::install([](const QString&) { return true; });
    setDebugConsole([](const QString&) {});
    addUncaughtErrorHandler([](const QString& error) { std::cerr << "Uncaught error: " << qPrintable(error) << '\n'; });
    measurePlay(server, options);

    const StartTimes starts = timeStarts(server.host());
    print("reference_start_ms", starts.reference);
    print("start_ratio", starts.client / starts.reference);
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == AS_CLIENT)
        return startAsClient(argc, argv);

    // Not through the environment, which the timed starts inherit.
    std::vector<const char*> offscreen{argv[0], "-platform", "offscreen"};
    // One past argc takes in the null pointer that ends argv. With "--list 3" argc grows from 3 to
    // 5, and the null stands at index 5.
    offscreen.insert(offscreen.end(), argv + 1, argv + argc + 1);
    argc += 2;
    const QGuiApplication application(argc, const_cast<char**>(offscreen.data()));

    const QCommandLineOption scale("scale", "Paint as a window of that scale would (default 1).", "FACTOR", "1");
    const QCommandLineOption list("list", "How many of the slowest to name (default 5).", "COUNT", "5");
    QCommandLineParser arguments;
    arguments.setApplicationDescription(ABOUT);
    arguments.addHelpOption();
    arguments.addOptions({scale, list});
    // QGuiApplication has removed -platform and its value by now, so the parser does not meet an
    // option it does not know.
    arguments.process(application);
    const Options options{arguments.value(scale).toDouble(), arguments.value(list).toInt()};
    // Negated so that NaN is turned away too; text that is no number becomes 0 and fails as well.
    // showHelp() exits with code 2.
    if (!(options.scale >= 0.25 && options.scale <= 4))
        arguments.showHelp(2);

    try {
        measure(options);
    } catch (const std::exception& error) {
        std::cerr << "brisko-bench: " << error.what()
                  << "\nThe screen reads: " << qPrintable(drive::textsIn(Stage::getInstance()).join(" | ")) << '\n';
        return 1;
    }
}
