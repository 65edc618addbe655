/*
 * Plays the raid bosses from the list through the boss panel, the attackers' page and the rewards,
 * against the sandbox server. A boss is reached from the list, from the notice of an own boss or
 * from a quest, and several tests check that leaving it returns the player to where they came
 * from. Server state is set with asPlayer, mostly before the world is entered, while showBoss and
 * fromServer push panels with figures that the sandbox would not produce. Battles are run by
 * finishBattle, or by fightToResult where the result screen itself is looked at.
 */
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "net/SocialityMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "sandbox/quest.h"
#include "sandbox/raid.h"
#include "shell/ViewManager.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/OnStage.h"

#include <QDateTime>
#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;
using testing::HasSubstr;

/// Of a newcomer's list, the one that is still being fought.
constexpr int FRIENDS_BOSS = 3;
// Serves as an extreme figure to send, and as the key that sorts level MAX after the numbered
// levels.
constexpr int MOST = std::numeric_limits<int>::max();

class Raids : public Scenario {
protected:
    void openList() {
        enterWorld();
        tap("强敌");
    }
    void openFirstBoss() {
        openList();
        tap("RaidBossItemRender#0");
    }
    /// With the player's own boss, which awakens.
    void killOwnBoss() {
        // The boss must exist before the world is entered, because the way to it is the notice
        // shown there.
        asPlayer(sandbox::meetRaidBoss);
        enterWorld();
        tap("强敌来袭");
        tap("RaidBossItemRender#0");
        // The order matters: the full attack leaves the boss alive, and the single one after it
        // brings it down.
        for (const char* button : {"allattbt", "attbt"}) {
            tap(button);
            finishBattle();
        }
    }
    // Waits for each card's mask before tapping it away. The pause after a tap is only 100 ms, so
    // that a caller can still watch what starts after the last card.
    static void takeCards(int cards) {
        for (int card = 0; card < cards; ++card) {
            waitFor("mask1");
            tap("mask1", 100);
        }
    }
    // A drop of 6 is the meeting with a raid boss. It is set before the quest page opens, and the
    // panel is then reached through the encounter's own button.
    void meetBossOnAQuest() {
        asPlayer([](Call& call) { call.state<sandbox::Voyage>().nextDrop = 6; });
        enterWorld();
        tap("mainFunc > 任务");
        tap("TaskItemRender#0 > execute");
        waitFor("raidyudi");
        tap("raidyudi > nextBT");
    }
    // Opens the boss panel without a request from the client, as if reached from the list, so a
    // test can choose any life and escape time.
    void showBoss(const PowerEnemyBaseInfo& boss) {
        fromServer([&](Call& call) { call.send(GC_POWER_ENEMY_PANEL, ViewType::RAID, share(boss)); });
    }

    static int currentView() { return ViewManager::getInstance().currentView(); }
    // The name of the frame's picture, by which the tests tell an ordinary boss (战斗boss框) from an
    // awakened one (未标题-1).
    static QString frame() { return sourceOf("bossboard"); }
};

TEST_F(Raids, TheListShowsEachStateAndClaimsAllAwards) {
    openList();
    shot("raid-list");
    EXPECT_EQ(sent(CG_POWER_ENEMY_LIST).size(), 1u);
    EXPECT_EQ(textOf("RaidBossItemRender#0 > state"), "交战中");
    EXPECT_FALSE(shows("RaidBossItemRender#0 > pricebt"));
    EXPECT_EQ(textOf("RaidBossItemRender#1 > boss"), "碧海蛟龙 Lv.MAX");
    EXPECT_EQ(textOf("RaidBossItemRender#2 > state"), "已逃走");

    tap("allprice");
    EXPECT_TRUE(reads("金币×10000"));
    EXPECT_FALSE(enabled("allprice"));
    EXPECT_FALSE(enabled("pricebt"));

    // Uses the bare gesture on the button's centre, because the point of the step is a tap on a
    // control that is disabled.
    gestures::tap(centreOf(&find("pricebt"))); // Disabled, it still leads to the panel.
    wait();
    EXPECT_THAT(sent(CG_POWER_ENEMY_PANEL), ElementsAre(std::tuple(2, ViewType::RAID)));
    EXPECT_EQ(textOf("bosslv"), "LV: MAX");
    EXPECT_FALSE(shows("Bulletin"));

    tap("attbt");
    EXPECT_TRUE(shows("raidbosspanel") && shows("Bulletin")) << "a dead boss sends the player back";
    tap("raidbosspanel > back");
    EXPECT_EQ(currentView(), ViewType::MAIN);
}

TEST_F(Raids, RowsShowNamesLiterallyAndSurviveOddValues) {
    openList();
    // Half past midnight local time. East of Greenwich this moment is still 31 December in UTC, so
    // a label made from UTC would not read 1/1.
    const Long newYear = Long::fromValue(QDateTime({2031, 1, 1}, {0, 30}).toMSecsSinceEpoch());
    fromServer([&](Call& call) {
        // The finder's name contains {1}, which must survive when the level 7 is put into the same
        // sentence. The second row has kinds of 9 and a time with only the top bit set, which a
        // signed 64-bit number cannot hold as a positive value.
        call.send(GC_POWER_ENEMY_LIST,
                  {share(PowerEnemyInfo{.finderName = "<b>{1}", .finderLevel = 7, .sendTime = newYear}),
                   share(PowerEnemyInfo{.battleKind = 9, .awardKind = 9, .sendTime = Long::fromValue(1ull << 63)})});
    });
    EXPECT_EQ(textOf("master"), "发现者：<b>{1}（7级）");
    EXPECT_EQ(textOf("datelabel"), "1/1");
    EXPECT_FALSE(shows("pricebt"));

    fromServer([](Call& call) { call.send(GC_POWER_ENEMY_LIST, {}); });
    shot("raid-none");
    EXPECT_TRUE(shows("calmSea"));
}

// One single attack and two full ones kill the boss, and the two cards then lead back to the list,
// where its row reads as defeated.
TEST_F(Raids, AFriendsBossIsWornDownAndItsRewardsLeadBackToTheList) {
    openFirstBoss();
    shot("raid-boss");
    const double before = find("lifebar").width();
    tap("attbt");
    fightToResult();
    shot("raid-not-yet");
    tap("btnOK");
    EXPECT_THAT(sent(CG_POWER_ENEMY_ATTACK), ElementsAre(std::tuple(FRIENDS_BOSS)));
    EXPECT_LT(find("lifebar").width(), before);

    for (int attack = 0; attack < 2; ++attack) { // A boss of the third level outlasts one full attack.
        tap("allattbt");
        finishBattle();
    }
    EXPECT_THAT(sent(CG_POWER_ENEMY_WHOLE_ATTACK), ElementsAre(std::tuple(FRIENDS_BOSS), std::tuple(FRIENDS_BOSS)));
    takeCards(2);
    wait();
    EXPECT_EQ(textOf("RaidBossItemRender#0 > state"), "已击败");

    tap("RaidBossItemRender#0");
    // Closes a reveal when no cards are left to show. The page must move on to the list instead of
    // waiting for a card.
    EventBus::dispatch(ApplicationCMD::RAID_BATTLE_CLOSE_REWARD);
    EXPECT_TRUE(shows("raidbosspanel")) << "the cards are shown once, and an empty reveal goes on";
}

// Collects the name of the first boss from each of four places and demands that no two are equal.
// The list's text also holds the level, so only the part before the first space is kept; the
// others are card numbers looked up in the cards table.
TEST_F(Raids, TheFirstBossesOfTheQuestsRaidsTombsAndTowerAreFourMonsters) {
    openList();
    QStringList firsts{textOf("RaidBossItemRender#0 > boss").section(' ', 0, 0)};
    asPlayer([&](Call& call) {
        const auto nameOf = [&](int card) { return call.table("cards").row(card).text("name"); };
        firsts << nameOf(call.table("cities").row(1).number("boss"))
               << nameOf(call.table("graves").row(1).numbers("guards").at(0))
               << nameOf(call.table("towers").row(1).number("boss"));
    });
    EXPECT_EQ(firsts.removeDuplicates(), 0) << firsts.join(' ').toStdString();
}

TEST_F(Raids, AnOwnBossAwakensAfterItsRewards) {
    killOwnBoss();
    takeCards(2);
    // Together with the 100 ms after the last card this lands in the swelling, before the frame
    // changes. The next 800 ms reach the new frame, while the old name still stands.
    wait(600);
    shot("raid-swelling");
    EXPECT_GT(find("bossspirte").scaleX(), 1.5);
    EXPECT_THAT(frame().toStdString(), HasSubstr("战斗boss框"));
    wait(800);
    shot("raid-risen");
    EXPECT_THAT(frame().toStdString(), HasSubstr("未标题-1"));
    EXPECT_EQ(textOf("bossname"), "血鳍鲨王") << "only the picture comes with the awakening";

    waitFor("juexing > word4");
    wait(200);
    shot("raid-awakening");
    wait();
    shot("raid-awakened");
    EXPECT_FALSE(shows("juexing"));
    // The new name comes with a fresh request for the panel, which goes out once the awakening is
    // over.
    EXPECT_EQ(sent(CG_POWER_ENEMY_PANEL).back(), std::tuple(5, ViewType::RAID));
    EXPECT_EQ(textOf("bossname"), "深渊海妖");
}

// Measures one blow on the awakened boss, then reads the life of each boss in the list. Life must
// rise with the level, and neither the awakened boss nor the top level may need more than 40 such
// blows.
TEST_F(Raids, AHigherLevelHasMoreLifeAndEveryBossFallsToAFewTensOfBlows) {
    constexpr int A_FEW_TENS = 40;
    killOwnBoss();
    takeCards(2);
    waitFor("juexing > word4");
    wait();
    const auto life = [] {
        const QStringList figures = textOf("bosslife").split('/');
        return std::pair(figures.at(0).toInt(), figures.at(1).toInt());
    };
    // Read before the attack. The difference to the life left afterwards is one blow, which
    // presumes that the boss awakened with full life.
    const int awakenedLife = life().second;
    tap("attbt");
    fightToResult();
    tap("btnOK");
    const int blow = awakenedLife - life().first;
    ASSERT_GT(blow, 0);

    tap("backbt");
    std::map<int, int> lifeByLevel; // Of the ordinary bosses; the top level is MAX.
    for (int row = 0; row < count("RaidBossItemRender"); ++row) {
        tap(QString("RaidBossItemRender#%1").arg(row));
        const auto [current, most] = life();
        EXPECT_LE(current, most) << row;
        const QString level = textOf("bosslv").section(' ', 1);
        // Leaves out the awakened boss, whose life does not belong in the comparison by level.
        if (frame().contains("战斗boss框"))
            lifeByLevel[level == "MAX" ? MOST : level.toInt()] = most;
        tap("backbt");
    }
    // An assertion, because the loop below steps to the second entry at once and needs a map that
    // is not empty.
    ASSERT_EQ(lifeByLevel.size(), 4u) << "the levels 1, 2, 3 and MAX";
    for (auto lower = lifeByLevel.begin(), higher = std::next(lower); higher != lifeByLevel.end(); ++lower, ++higher)
        EXPECT_LT(lower->second, higher->second) << "level " << lower->first << " and " << higher->first;
    // Division rounded up: a life of 100 and a blow of 30 give 129 / 30 = 4 blows.
    EXPECT_LE((lifeByLevel.rbegin()->second + blow - 1) / blow, A_FEW_TENS);
    EXPECT_LE((awakenedLife + blow - 1) / blow, A_FEW_TENS);
}

TEST_F(Raids, LeavingDuringTheAwakeningEndsIt) {
    killOwnBoss();
    takeCards(2);
    // Three seconds outlast the awakening, so anything it still did after the panel was left would
    // show on the list.
    tap("backbt", 3000);
    EXPECT_TRUE(shows("raidbosspanel"));
    tap("RaidBossItemRender#0");
    EXPECT_EQ(find("bossspirte").scaleX(), 1);
    EXPECT_THAT(frame().toStdString(), HasSubstr("未标题-1"));
}

TEST_F(Raids, AttackPointsRunOutAndAreRefilled) {
    asPlayer([](Call& call) { call.role().kill = 0; });
    openFirstBoss();
    tap("energybt");
    EXPECT_EQ(sent(CG_FILL_KILL).size(), 1u);
    EXPECT_TRUE(shows("itemUseAlert"));
}

TEST_F(Raids, TheAttackersPageCallsFriendsAndReturnsWhereItCameFrom) {
    openFirstBoss();
    tap("reportbt");
    shot("raid-attackers");
    EXPECT_TRUE(shows("Bulletin"));
    EXPECT_EQ(textOf("bosstitle"), "血鳍鲨王 Lv.3");
    EXPECT_EQ(count("RaidInviteRander"), 2);
    EXPECT_EQ(count("invitebt"), 1);

    tap("invitebt");
    shot("raid-apply");
    tap("btnSend2");
    // Asserted rather than expected, as the next line reads the first entry.
    ASSERT_EQ(sent(CG_MAKE_FRIEND_APPLICATION).size(), 1u);
    EXPECT_EQ(std::get<0>(sent(CG_MAKE_FRIEND_APPLICATION)[0]), Long::fromValue(11));

    tap("allinvite");
    EXPECT_THAT(sent(CG_INVITE_ALL_FRIEND), ElementsAre(std::tuple(FRIENDS_BOSS)));
    EXPECT_GT(count("RaidInviteRander"), 2);
    tap("raidinvitepanel > back");
    EXPECT_TRUE(shows("raidboss"));

    fromServer([](Call& call) {
        call.send(GC_POWER_ENEMY_BATTLE_LIST, share(PowerEnemyBaseInfo{.bigItemIcon = "9001", .curHp = 5, .maxHp = 5}),
                  {});
    });
    EXPECT_EQ(find("lifebar").width(), find("barbg").width() - 4);
    tap("raidinvitepanel > back");
    EXPECT_TRUE(shows("raidbosspanel"));
}

TEST_F(Raids, TheLifeBarAndTheCountdownHoldAnyFigures) {
    openList();
    struct Case {
        int life, maximum;
        double width;
    };
    // The width is 544 x life / maximum, held between 1 and 544: 1 of 64 gives 8.5. A maximum of 0
    // or a negative life gives 1, and too much life gives 544.
    for (const auto [life, maximum, width] :
         {Case{0, 9, 1}, {9, 9, 544}, {1, 64, 8.5}, {5, 0, 1}, {-5, 9, 1}, {MOST, 1, 544}}) {
        showBoss({.bigItemIcon = "9001", .curHp = life, .maxHp = maximum, .escpaeTime = MOST});
        EXPECT_EQ(find("lifebar").width(), width) << life << " of " << maximum;
        // The countdown stops at the largest int in milliseconds: 2147483 seconds are 596 hours,
        // 31 minutes and 23 seconds. The last digit is left open, as the clock may already have
        // ticked.
        EXPECT_THAT(textOf("reflushLabel").toStdString(), HasSubstr("596:31:2"));
    }
}

// The boss escapes after 3 seconds and both waits last 4. Once the panel is left, no alert may
// come; if it stays open, the alert appears and leads to the list.
TEST_F(Raids, OnlyABossThatIsBeingWatchedIsSaidToEscape) {
    openList();
    const PowerEnemyBaseInfo boss{.bigItemIcon = "9001", .curHp = 1, .maxHp = 1, .escpaeTime = 3};
    showBoss(boss);
    tap("backbt", 4000);
    EXPECT_FALSE(shows(alert::OK));

    showBoss(boss);
    wait(4000);
    tap(alert::OK);
    EXPECT_TRUE(shows("raidbosspanel"));
}

TEST_F(Raids, ABossKilledOnAQuestIsRevealedAndLeadsBackToTheQuests) {
    meetBossOnAQuest();
    // Makes the first attack a victory with one card as reward, so the boss falls at once. The
    // reward follows the battle in the same answer.
    server.replace(CG_POWER_ENEMY_ATTACK, [](Call& call) {
        const sandbox::Card card{.modelId = 1004};
        playBattle(call, {.type = BattleType::BOSS_SINGLE, .enemy = fleet(call, "巨蟹", 1, {9001}), .won = true});
        call.send(GC_POWER_ENEMY_REWARD, {cardReward(call, card)}, {cardGrowth(call, card)});
    });
    tap("attbt");
    finishBattle();
    takeCards(1);
    wait();
    EXPECT_TRUE(shows("tasklist") && shows("Bulletin") && !shows("raidyudi"));
}

TEST_F(Raids, TheBossPanelCoversTheAttackersUntilTheyHaveCome) {
    openFirstBoss();
    // The list of attackers never arrives, so the boss panel must stay on top and leave no point
    // of allinvite to tap.
    server.replace(CG_POWER_ENEMY_BATTLE_LIST, [](Call&) {});
    tap("reportbt");
    EXPECT_FALSE(drive::pointToTap(find("allinvite")));
}

TEST_F(Raids, ABossMetOnAQuestLeadsBackToTheQuests) {
    meetBossOnAQuest();
    EXPECT_THAT(sent(CG_POWER_ENEMY_FROM_TASK), ElementsAre(std::tuple(ViewType::TASK)));
    tap("backbt");
    EXPECT_EQ(currentView(), ViewType::TASK);
    // Back goes straight to the quests, without asking for the raid list on the way.
    EXPECT_TRUE(sent(CG_POWER_ENEMY_LIST).empty());
    EXPECT_TRUE(shows("Bulletin"));
}

} // namespace
} // namespace brisko::test
