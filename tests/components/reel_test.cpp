/*
 * Checks the timing, the distance and the callbacks of spinning reels. A spin repeats its turn
 * until a stop has been asked for, finishes the turn under way, then makes a final run to the row
 * and reports it once. The tests move the main loop's clock by hand and look just before and just
 * after the expected end.
 */
#include "components/effects/Reel.h"
#include "tests/support/ArtLibraries.h"
#include "tests/support/OnStage.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

/// Every reel's turn, after which a stop that was asked for starts the final run.
constexpr Milliseconds TURN = 700;
/// Wider than a frame, so that a check falls clearly before or after an end.
constexpr Milliseconds MARGIN = 100;

struct ReelTest : testing::Test, Object {
    ReelTest() {
        const QByteArray strip = test::pictureFile(Reel::WIDTH, Reel::WIDTH);
        test::addArtLibrary("taskAssets", {{"reel/spinx1.png", strip},
                                           {"reel/spinx4.png", strip},
                                           {"reel/spinx5.png", strip},
                                           {"reel/spinx6.png", strip}});
    }

    // The callback records the row, so stops shows both which requests were honoured and how
    // often.
    void stopOn(Reel& reel, int row) {
        reel.setIndex(row, {this, [this, row] { stops.push_back(row); }});
    }

    std::vector<int> stops;
};

TEST_F(ReelTest, EndsItsTurnAndThenRunsOnToTheRow) {
    const auto quest = make<spinx4>();
    const auto tomb = make<spinx6>();
    const struct {
        Ref<Reel> reel;
        int row;
        int turn;
        int finalRun;
        int finalMs;
    } spins[] = {
        {quest, 2, 432, 648, 1500},           {quest, 3, 432, 756, 1500},           {quest, 0, 432, 1188, 1500},
        {make<spinx1>(), 1, 324, 1188, 4000}, {make<spinx5>(), 4, 540, 1728, 4000}, {tomb, 6, 648, 1944, 4000},
        {tomb, 1, 648, 3132, 4000},
    };
    // The first entry should end at 700 + 1500 = 2200 ms, so it still runs at 2100 and has stopped
    // at 2300, having moved 432 + 648 = 1080. The order of the entries matters for quest and tomb:
    // they are spun again from the row where they last stopped, which changes the length of the
    // final run.
    for (const auto& [reel, row, turn, finalRun, finalMs] : spins) {
        const double start = reel->strip1->y();
        stops.clear();
        reel->playSpin();
        stopOn(*reel, row);
        MainLoop::advance(TURN + finalMs - MARGIN);
        EXPECT_TRUE(reel->isRunning());
        EXPECT_THAT(stops, testing::IsEmpty());
        MainLoop::advance(2 * MARGIN);
        EXPECT_FALSE(reel->isRunning());
        EXPECT_THAT(stops, testing::ElementsAre(row));
        EXPECT_EQ(reel->strip1->y() - start, turn + finalRun);
    }
}

TEST_F(ReelTest, OnlyTheLastStopAskedForDuringTheSpinCounts) {
    const auto reel = make<spinx4>();
    // A stop asked for before the spin is forgotten, so the reel is still turning long afterwards.
    stopOn(*reel, 1);
    reel->playSpin();
    MainLoop::advance(5000);
    EXPECT_TRUE(reel->isRunning());

    stopOn(*reel, 2);
    stopOn(*reel, 3);
    // After 5000 ms the eighth turn is 100 ms old. Its remaining 600 ms and the final run of 1500
    // ms fit into these 2400 ms.
    MainLoop::advance(2400);
    EXPECT_THAT(stops, testing::ElementsAre(3));
    EXPECT_EQ(reel->curIndex(), 3);
}

} // namespace
} // namespace brisko
