#include "framework/mvc/EventBus.h"
#include "framework/ui/core/Component.h"
#include "model/ApplicationCMD.h"
#include "model/records/GuideRecords.h"
#include "net/GuideMessages.h"
#include "platform/input/Gestures.h"
#include "tests/scenario/Scenario.h"
#include "view/guide/GuideBizService.h"

namespace brisko::test {
namespace {

using Step = GuideStepInfoData;

Step text(const QString& words, int mode = 0) {
    return {.maskAlpha = 50, .guideText = words, .textPosX = 210, .textPosY = 600, .textMode = mode};
}

/// Its hole, 100,400 to 150,440, lies over the bare harbour.
Step action(const QString& event, const QString& words = "waiting") {
    Step step = text(words);
    step.operationalPosX = 100;
    step.operationalPosY = 400;
    step.operationalWidth = 50;
    step.operationalHeight = 40;
    step.event = event;
    return step;
}

Step movie(const QString& file) {
    return {.guideText = "movie", .movie = file};
}

class Guide : public Scenario {
protected:
    /// The game is scaled and centred here, so stage and layout coordinates differ.
    Guide() { screenSize = {768, 1024}; }
    void SetUp() override { enterWorld(); }

    static void play(const std::vector<Step>& steps, int type = 1, int tourGuide = 0) {
        List<Step> records;
        for (const Step& step : steps)
            records.push_back(share(step));
        EventBus::dispatch(ApplicationCMD::GC_SHOW_GUIDE, tourGuide, type, records);
    }

    static QPointF onStage(QPointF point) { return find("GameworldScene").localToGlobal(point); }
    static void tapAt(QPointF point = {300, 300}) { gestures::tap(onStage(point)); }

    static QString words() {
        wait(34);
        return shows("_txtGuideText") ? textOf("_txtGuideText") : "(none)";
    }
};

TEST_F(Guide, TypesItsTextAndTakesOneTapToCompleteAndOneToGoOn) {
    play({text("0123456789", 1), text("abcdefghij", 1), text("hidden", 2)});
    wait(100);
    EXPECT_TRUE(QStringList({"012", "0123"}).contains(words()));
    tapAt();
    EXPECT_EQ(words(), "0123456789");
    tapAt();
    EXPECT_LE(words().size(), 1);
    wait();
    tapAt();
    EXPECT_EQ(words(), "(none)");
    EXPECT_TRUE(GuideBizService::getInstance().guideVisible());
    tapAt();
    EXPECT_FALSE(shows("guideLayer"));
}

TEST_F(Guide, ATapCountsWhereTheHoleIsDrawnAndOnlyOnce) {
    Step pointed = action("mouse_click");
    pointed.arrow1PosX = pointed.arrow3PosX = pointed.arrow3PosY = 300;
    play({text("first"), pointed, action("mouse_click", "again")});
    wait();
    tapAt({120, 420});
    EXPECT_EQ(words(), "waiting");
    EXPECT_EQ(count("GuideArrow"), 1);
    for (const QPointF miss : {QPointF(98, 420), {152, 420}, {120, 398}, {120, 442}})
        tapAt(miss);
    EXPECT_EQ(words(), "waiting");
    tapAt({149, 439});
    EXPECT_EQ(words(), "again");
    EXPECT_FALSE(shows("GuideArrow"));
}

TEST_F(Guide, AControlStepIgnoresOtherTapsInItsHoleAndTheDimmingShieldsTheGame) {
    Step step = action("mouse_click");
    step.controlName = "武将栏";
    play({step});
    wait();
    tapAt({120, 420});
    tapAt({120, 190});
    wait();
    EXPECT_EQ(words(), "waiting");
    EXPECT_TRUE(shows("MainLayer"));

    find<Component>("MainLayer").setCustomName("武将栏");
    tapAt({120, 420});
    EXPECT_FALSE(shows("guideLayer")) << "the background is a part of the screen";
}

TEST_F(Guide, WaitsForDoubleTapsAndDragsAndNotForAStepThatCommitsItself) {
    Step instant = action("mouse_click", "instant");
    instant.autoCommit = 1;
    play({action("mouse_click mouse_double_click"), action("mouse_drag 100,400,50,40 300,x,40,440", "drag"), instant,
          text("last")});
    wait();
    tapAt({120, 420});
    wait();
    tapAt({120, 420});
    EXPECT_EQ(words(), "waiting");
    tapAt({120, 420});
    EXPECT_EQ(words(), "drag");

    gestures::drag(onStage({152, 420}), onStage({320, 420}));
    gestures::drag(onStage({120, 420}), onStage({342, 420}));
    EXPECT_EQ(words(), "drag");
    gestures::drag(onStage({148, 420}), onStage({338, 420}));
    EXPECT_EQ(words(), "last");
}

TEST_F(Guide, NoBrokenStepStrandsThePlayer) {
    for (const char* warning : {"cannot find IGuideStep", "event format error", "missing.clip"})
        expectWarning(warning);
    play({Step{}, action("mouse_drag 1,2,3,4"), movie("missing.clip"), movie("1.jpg"), Step{}});
    for (int movies = 0; movies < 2; ++movies) {
        wait();
        EXPECT_EQ(words(), "movie");
        tapAt({120, 420});
    }
    EXPECT_FALSE(shows("guideLayer"));
}

TEST_F(Guide, ANewListEndsTheOldAndItsMovieNeverShows) {
    play({movie("welcome.clip")});
    play({text("new")}, 1, 7);
    wait();
    EXPECT_EQ(words(), "new");
    EXPECT_FALSE(shows("_movieStage"));
    EXPECT_EQ(sent(CG_GUIDE_EVENT), (std::vector{std::tuple(0)})) << "the client insists on its own guide";
}

TEST_F(Guide, TheQuestTutorialPausesTwiceAndAPauseEndsWithItsList) {
    const std::vector steps{text("0"), text("1"), text("2"), text("3"), text("4")};
    play(steps, GuideBizService::SHOW_TASK_GUIDE);
    wait();
    for (const QString next : {"1", "2", "3", "4"}) {
        tapAt();
        if (next == "2" || next == "4") {
            wait(3900);
            tapAt();
            EXPECT_EQ(words(), "");
            wait(100);
        }
        EXPECT_EQ(words(), next);
    }

    play(steps, GuideBizService::SHOW_TASK_GUIDE);
    tapAt();
    tapAt();
    play(steps);
    EXPECT_FALSE(shows("_btnSkip"));
    wait(5000);
    EXPECT_EQ(words(), "0");
    EXPECT_TRUE(shows("_btnSkip"));
}

} // namespace
} // namespace brisko::test
