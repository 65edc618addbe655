/*
 * Plays the quest page against the sandbox server and checks what is on screen, which messages
 * went out and which sounds were heard. Each test begins with openCity, which puts a Voyage into
 * the player's server state and then opens the page. From there a test steers the server by
 * changing that state, by replacing the answer to one message, or by sending an answer nobody
 * asked for with fromServer. Waits are built from SPIN and REVEAL, because what a drop shows
 * depends on how far the reel has come.
 */
#include "components/Theme.h"
#include "components/effects/Reel.h"
#include "model/records/AdventureRecords.h"
#include "net/QuestMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/quest.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/HeldHttp.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using sandbox::Voyage;
using testing::ElementsAre;

/// One turn of a quest's reel and its final run.
constexpr Milliseconds SPIN = 2400;
// How long the box takes to open and lift out a card or an item. It follows the spin, so a full
// reveal needs SPIN + REVEAL.
constexpr Milliseconds REVEAL = 2000;

class Quests : public Scenario {
protected:
    // Writes the voyage after entering the world but before opening the page, so that the page's
    // first request already finds it. The default stands at the first quest with nothing done.
    void openCity(const Voyage& voyage = {}) {
        enterWorld();
        asPlayer([&](Call& call) { call.state<Voyage>() = voyage; });
        tap("mainFunc > 任务");
    }

    // Reads the index only, which does not tell whether the reel still turns, so wait out SPIN
    // first.
    static int restingRow() { return find<Reel>("TaskItemRender#0 > spin").curIndex(); }
    static qsizetype timesPlayed(const char* sound) { return soundsPlayed().count(sound); }
    static double listPosition() { return find<AdvanceScroller>("taskscroller").verticalScrollPosition(); }

    // Sends a city with missions numbered from 1 to tabs, then the details of one of them. Callers
    // first silence CG_MISSION_DETAIL_NEW, or a request of the client's own could bring the
    // sandbox's mission over this one. The names hold markup, so a label that interprets it does
    // not read back as sent.
    void sendMission(int tabs, int missionId, const List<QuestDetailInfoData>& quests = {}) {
        List<QuestMissionDetailInfoData> missions;
        for (int id = 1; id <= tabs; ++id)
            missions.push_back(share(QuestMissionDetailInfoData{id, QString("<b>%1").arg(id), 1}));
        fromServer([&](Call& call) {
            call.send(GC_CITY_DETAIL, -7, "<i>城", missions);
            call.send(GC_MISSION_DETAIL_NEW, missionId, "", 1, quests, share(QuestBossDetailInfoData{}));
        });
        wait();
    }
};

// Three runs of the first quest bring experience, a card and an item in turn, and the reel rests
// on rows 1, 2 and 0. The first two are worth 50% each, so the second completes the quest and
// unlocks the next.
TEST_F(Quests, EachKindOfDropIsDeliveredWhenTheReelRests) {
    openCity();
    shot("city");
    EXPECT_EQ(textOf("enterworldbtn"), "曙光港");
    EXPECT_EQ(textOf("TaskItemRender#0 > taskName"), "整装出港");
    EXPECT_EQ(find("TaskItemRender#0 > taskProgress").width(), 1);
    EXPECT_FALSE(enabled("TaskItemRender#1 > execute"));
    EXPECT_FALSE(enabled("missionDataGroup > ButtonItemRender#1"));

    tap("TaskItemRender#0 > execute");
    shot("spinning");
    EXPECT_THAT(sent(CG_QUEST_EXEC_NEW), ElementsAre(std::tuple(1, 1, 11)));
    EXPECT_FALSE(drive::pointToTap(find("enterworldbtn")));
    EXPECT_FALSE(reads("获得经验"));
    // The tap has already waited PAUSE, so this completes one SPIN.
    wait(SPIN - PAUSE);
    shot("tip");
    EXPECT_EQ(restingRow(), 1);
    EXPECT_TRUE(reads("获得经验 8，金币 200"));
    EXPECT_EQ(textOf("TaskItemRender#0 > completePercent"), "完成度 50%");

    tap("TaskItemRender#0 > execute", SPIN);
    shot("reveal-1-box");
    EXPECT_FALSE(shows("tasklist"));
    waitFor("cardrotation");
    // Short enough to catch the card while it rises. mask1, which takes the tap that ends the
    // reveal, must not be up yet.
    wait(70);
    shot("reveal-2-rise");
    EXPECT_FALSE(shows("mask1"));
    wait(REVEAL);
    shot("reveal-3-card");
    EXPECT_TRUE(shows("cardinfo") && shows("getcard") && !shows("treasureinfo"));
    tap("mask1");
    EXPECT_EQ(restingRow(), 2);
    EXPECT_EQ(find("TaskItemRender#0 > taskProgress").width(), find("taskProgressBg").width() - 4);
    EXPECT_TRUE(enabled("TaskItemRender#1 > execute"));

    tap("TaskItemRender#0 > execute", SPIN + REVEAL);
    shot("reveal-4-item");
    EXPECT_TRUE(shows("treasureinfo") && !shows("cardinfo"));
    EXPECT_EQ(textOf("treasureinfo"), "镇海重炮碎片·二");
    tap("mask1");
    EXPECT_EQ(restingRow(), 0);
    EXPECT_EQ(timesPlayed("execute.mp3"), 3);
    // Three spins but two boxes, as experience is told in a tip and opens none.
    EXPECT_EQ(timesPlayed("openBox.mp3"), 2);

    tap("秘宝");
    tap("镇海重炮");
    // The item was piece 二, the second, and indexes count from 0.
    EXPECT_EQ(textOf("enNum#1"), "1") << "the piece is among the treasures";
}

// A drop of 4 is a battle and one of 6 a meeting with a raid boss. The battle leaves the page and
// must bring the player back to the same place in the list.
TEST_F(Quests, ABattleAndAnEncounterInterruptTheVoyage) {
    openCity({.frontier = 3, .nextDrop = 4});
    tap("TaskItemRender#3 > execute");
    const double position = listPosition();
    // At 0 the later comparison would hold even if the list had jumped back to its top.
    ASSERT_GT(position, 0);
    finishBattle();
    // One request came from opening the page, the other from returning after the battle.
    EXPECT_EQ(sent(CG_CURRENT_CITY_DETAIL_NEW).size(), 2u);
    EXPECT_EQ(listPosition(), position);

    asPlayer([](Call& call) { call.state<Voyage>().nextDrop = 6; });
    tap("TaskItemRender#3 > execute", SPIN + 1500);
    shot("encounter");
    tap("raidyudi > stayBT");
    EXPECT_FALSE(shows("raidyudi"));
    EXPECT_EQ(ViewManager::getInstance().currentView(), ViewType::TASK);
}

// Steps count from 0, four quests and then a boss, so frontier 4 is the boss of the first mission.
// Its id is 15 where the first quest's is 11.
TEST_F(Quests, BeatingTheBossLeadsToTheNextMission) {
    openCity({.frontier = 4});
    drive::scrollTo("executeBOSS");
    wait();
    shot("boss");
    EXPECT_EQ(count("completePercent"), 4);
    tap("executeBOSS");
    EXPECT_THAT(sent(CG_QUEST_EXEC_NEW), ElementsAre(std::tuple(1, 1, 15)));
    fightToResult();
    EXPECT_FALSE(shows("taskCompletePanel > word1"));
    tap("result2 > btnClose");
    wait(1500);
    shot("mission-complete");
    EXPECT_TRUE(shows("taskCompletePanel > word4"));
    EXPECT_EQ(timesPlayed("missioncomplete.mp3"), 4);

    // Forgets the earlier requests, since ElementsAre accepts nothing besides the one that nextBT
    // sends.
    server.clearJournal();
    tap("taskCompletePanel > nextBT");
    EXPECT_THAT(sent(CG_MISSION_DETAIL_NEW), ElementsAre(std::tuple(1, 2)));
    EXPECT_EQ(textOf("TaskItemRender#0 > taskId"), "2-1");
    EXPECT_EQ(listPosition(), 0);

    tap("missionDataGroup > 扬帆起航");
    EXPECT_EQ(textOf("TaskItemRender#0 > taskId"), "1-1");
}

// With five steps to a mission, 19 = 4 x 5 - 1 is the boss of mission 4. After the victory the
// page already names the next city, so staying has to ask for city 1 and mission 4 again.
TEST_F(Quests, StayingAfterACitysLastBossReloadsThatCity) {
    openCity({.frontier = 19, .missionId = 4});
    tap("executeBOSS");
    finishBattle();
    EXPECT_EQ(textOf("enterworldbtn"), "翠湾岛");
    tap("taskCompletePanel > stayBT");
    EXPECT_THAT(sent(CG_CITY_MISSION_DETAIL_NEW), ElementsAre(std::tuple(1, 4)));
    EXPECT_EQ(textOf("enterworldbtn"), "曙光港");
}

// Step 79 = 16 x 5 - 1 is the boss of mission 16. Nothing here forces the defeat: the test counts
// on the sandbox's own fight being lost there.
TEST_F(Quests, ALostBossBattleCompletesNothing) {
    openCity({.frontier = 79, .missionId = 16});
    shot("last-city");
    tap("executeBOSS");
    finishBattle();
    EXPECT_FALSE(shows("taskCompletePanel"));
    EXPECT_TRUE(enabled("executeBOSS"));
}

TEST_F(Quests, TheReelComesToRestWhateverTheServerDoes) {
    openCity({.nextDrop = 1});
    {
        // Holds answers back until pass lets one through. The block ends before the later taps,
        // whose answers must not be held.
        HeldHttp late;
        tap("TaskItemRender#0 > execute", 1900);
        EXPECT_TRUE(find<Reel>("spin").isRunning());
        wait(SPIN);
        EXPECT_FALSE(shows("mask1"));
        late.pass(0);
        wait(SPIN);
        EXPECT_EQ(restingRow(), 1);
        EXPECT_TRUE(shows("tasklist")) << "the late card is not revealed";
    }

    server.replace(CG_QUEST_EXEC_NEW, [](Call& call) { call.send(GC_QUEST_EXEC_RESULT, 7); });
    tap("TaskItemRender#0 > execute", SPIN + REVEAL);
    tap("mask1"); // The card that came late.
    EXPECT_EQ(restingRow(), 0);

    // This time the execution gets no answer at all. What arrives instead is a city without
    // missions, and the warning that causes is part of the case.
    server.replace(CG_QUEST_EXEC_NEW, [](Call&) {});
    tap("TaskItemRender#0 > execute", 100);
    fromServer([](Call& call) { call.send(GC_CITY_DETAIL, 1, "曙光港", {}); });
    expectWarning("missionDataGroup_clickHandler");
    wait(SPIN);
    EXPECT_FALSE(find<Reel>("spin").isRunning()) << "a city answer ends the spin";
    EXPECT_FALSE(shows("mask1"));
}

TEST_F(Quests, WithoutStaminaThePlayerIsOfferedSome) {
    openCity();
    asPlayer([](Call& call) { call.role().vim = 0; });
    // Waits past a whole spin, so that a reveal or any progress would have had time to show.
    tap("TaskItemRender#0 > execute", 2000 + SPIN);
    EXPECT_TRUE(shows("itemUseAlert"));
    EXPECT_FALSE(shows("mask1"));
    EXPECT_EQ(textOf("completePercent"), "完成度 0%");
}

TEST_F(Quests, TheTabsScrollToTheMissionAndOddMissionsAreDrawnSafely) {
    openCity();
    server.replace(CG_MISSION_DETAIL_NEW, [](Call&) {});
    // The positions fit tabs 150 wide in a strip that holds three: the smaller of (mission - 1) x
    // 150 and (tabs - 3) x 150. Mission 9 of 10 would give 1200 and stops at 1050; two tabs give
    // -150, which pushes them to the right end.
    for (const auto& [tabs, mission, position] : {std::tuple(10, 3, 300), {10, 9, 1050}, {2, 1, -150}, {3, 2, 0}}) {
        sendMission(tabs, mission);
        EXPECT_EQ(find<AdvanceScroller>("missionscroller").horizontalScrollPosition(), position) << tabs;
    }
    EXPECT_EQ(count("executeBOSS"), 1);
    EXPECT_EQ(textOf("enterworldbtn"), "<i>城");

    // Six quests instead of the usual four move the boss to row 6, and the largest score must not
    // push the bar past its background.
    sendMission(3, 1, List<QuestDetailInfoData>(6, share(QuestDetailInfoData{.score = INT_MAX})));
    EXPECT_EQ(count("execute"), 6);
    EXPECT_EQ(count("TaskItemRender#6 > executeBOSS"), 1);
    EXPECT_LT(find("taskProgress").width(), find("taskProgressBg").width());
}

TEST_F(Quests, TheTabStripKeepsTheSameMarginOnBothSides) {
    openCity();
    server.replace(CG_MISSION_DETAIL_NEW, [](Call&) {});
    const double left = find("enterworldbtn").shownBounds().left();
    EXPECT_GT(left, 0);
    for (const int tabs : {3, 1}) {
        sendMission(tabs, 1);
        const QRectF lastTab = find(QString("missionDataGroup > ButtonItemRender#%1").arg(tabs - 1)).shownBounds();
        EXPECT_EQ(Theme::screen.width - lastTab.right(), left) << tabs;
    }
}

// Step 22 is the third of mission 5, in the second city, so the third is still locked. Neither its
// greyed picture nor the name under an open city may send a request; only an open city's picture
// does.
TEST_F(Quests, TheChartOpensCitiesThatAreNotLocked) {
    openCity({.frontier = 22, .missionId = 5});
    shot("second-city");
    tap("enterworldbtn", 2 * PAUSE);
    shot("chart");
    EXPECT_EQ(count("MapElement"), 5);
    EXPECT_EQ(textOf("city3"), "雾隐礁");
    EXPECT_TRUE(greyed("city3 > city"));
    tap("city3 > city");
    tap("city1 > cityName");
    EXPECT_TRUE(sent(CG_CITY_DETAIL_NEW).empty());

    tap("city1 > city");
    EXPECT_THAT(sent(CG_CITY_DETAIL_NEW), ElementsAre(std::tuple(1)));
    EXPECT_EQ(textOf("enterworldbtn"), "曙光港");

    asPlayer([](Call& call) { call.state<Voyage>().frontier = 79; });
    tap("enterworldbtn", 2 * PAUSE);
    EXPECT_FALSE(greyed("city3 > city"));
    drive::scrollTo("city5");
    wait();
    shot("chart-south");
    // Cleared so that the last check proves that going back shows the city again without a new
    // request.
    server.clearJournal();
    tap("WorldLayer > back");
    EXPECT_EQ(textOf("enterworldbtn"), "曙光港");
    EXPECT_TRUE(sent(CG_CURRENT_CITY_DETAIL_NEW).empty());
}

TEST_F(Quests, ACitysEmptyMarginLetsTapsThrough) {
    openCity();
    tap("enterworldbtn", 2 * PAUSE);
    const DisplayObject& city = find("city1 > city");
    // The port's flag reaches the top edge and its shore the left one, but nothing shows in the top corners.
    for (const QPointF corner : {QPointF(0.5, 0.5), QPointF(city.width() - 0.5, 0.5)})
        gestures::tap(city.localToGlobal(corner));
    wait();
    EXPECT_TRUE(sent(CG_CITY_DETAIL_NEW).empty());
    EXPECT_TRUE(shows("WorldLayer"));
}

} // namespace
} // namespace brisko::test
