/*
 * Plays the towers of the lighthouse screen, from the list of towers through their stages to
 * single fights and the prizes at the top. The tests put the fights already won into the sandbox's
 * Climb state, tap their way to a stage, and follow a fight through its attack, figures and
 * reveals until idle() says that the page takes the next one. That state has to be set before the
 * screen opens, since the progress shown comes from the server. Pauses passed to tap() are chosen
 * to stop in the middle of a show.
 */
#include "model/ids/ViewType.h"
#include "model/records/AdventureRecords.h"
#include "net/ClimbMessages.h"
#include "net/PowerenemyMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/cards.h"
#include "sandbox/climb.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"
#include "view/climb/ClimbDetail.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;

// How long a reward stays up in these tests before closeReveal() taps it away.
constexpr Milliseconds REVEAL = 2000;

class Tower : public Scenario {
protected:
    // The map goes from a stage to the fights won in it. A stage's number is its tower followed by
    // its place, so {12, 1} is one fight in the second stage of tower 1.
    void openTowers(const std::map<int, int>& fights = {}) {
        enterWorld();
        asPlayer([&](Call& call) { call.state<sandbox::Climb>().fights = fights; });
        tap("灯塔");
    }

    void openFirstStage(const std::map<int, int>& fights = {}) {
        openTowers(fights);
        tap("ClimbBigItemRender#0");
        tap("ClimbSmallItemRender#0 > button");
    }

    // Waits for the named reward itself, so calls in a row also check the order in which rewards
    // appear.
    static void closeReveal(const QString& face) {
        waitFor(face);
        wait(REVEAL);
        tap("mask1", 100);
    }

    // While a fight runs, the blocker is up, and "image1" is gone while its figures show. Both
    // have to be back to normal before another fight can start.
    static bool idle() { return !shows("blocker") && shows("image1"); }
};

TEST_F(Tower, ATowerWithATollAsksFirstAndItsStagesComeInPages) {
    openTowers({{11, 3}, {12, 1}});
    shot("towers");
    EXPECT_EQ(sent(CG_ENTER_CLIMB).size(), 1u);
    // Tower 1 has three stages of three fights, so 3 + 1 won out of 9 make 44%.
    EXPECT_EQ(textOf("ClimbBigItemRender#0 > proLabel"), "44%");
    // A tower without progress keeps a bar of width 1, not 0.
    EXPECT_EQ(find("ClimbBigItemRender#1 > progressBar").width(), 1);

    tap("ClimbBigItemRender#1");
    shot("toll");
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_ENTER_TOWER).empty());
    tap("ClimbBigItemRender#1");
    tap(alert::OK);
    EXPECT_THAT(sent(CG_ENTER_TOWER), ElementsAre(std::tuple(2)));

    // The second tap finds no further page and must change nothing.
    tap("nextArea");
    tap("nextArea");
    EXPECT_EQ(textOf("pageLabel"), "2 / 2");
    tap("smallClimb > maskBg");
    // The toll was paid above, so this time the tower opens without the question.
    tap("ClimbBigItemRender#1");
    EXPECT_EQ(textOf("pageLabel"), "2 / 2") << "the same tower keeps its page";
    tap("ClimbSmallItemRender#0 > button");
    shot("locked-stage");
    EXPECT_FALSE(enabled("climbDetail > button"));
    tap("climbDetail > back");
    tap("smallClimb > back");

    tap("ClimbBigItemRender#0");
    shot("stages");
    EXPECT_EQ(textOf("pageLabel"), "1 / 2");
    EXPECT_EQ(count("ClimbSmallItemRender#0 > ClimbShowRewardCard"), 5);
    EXPECT_EQ(count("ClimbSmallItemRender#0 > cardPic"), 3);
    // A quick drag to the left turns the page like "nextArea". With two stages to a page, the
    // third stands alone on the second.
    gestures::drag({500, 560}, {100, 560}, 150);
    wait();
    EXPECT_EQ(count("ClimbSmallItemRender"), 1);
}

TEST_F(Tower, ThreeFightsPassAStage) {
    openFirstStage();
    shot("stage");
    EXPECT_THAT(sent(CG_ENTER_TOWER_QUEST), ElementsAre(std::tuple(1, 11)));

    tap("climbDetail > button", 450);
    shot("attack");
    EXPECT_THAT(sent(CG_EXEC_TOWER_QUEST), ElementsAre(std::tuple(1, 11)));
    // There must be no way back while the attack plays.
    EXPECT_FALSE(drive::pointToTap(find("climbDetail > back")));
    waitFor("moreRewardGroup");
    wait(400);
    shot("figures");
    EXPECT_EQ(textOf("baseRewardGroup"), "12 600");
    EXPECT_EQ(textOf("moreRewardGroup"), "150 1");
    EXPECT_FALSE(shows("image1"));
    wait();
    EXPECT_TRUE(idle());
    EXPECT_EQ(textOf("proLabel"), "33%");

    // The server sends the card first.
    tap("climbDetail > bg");
    // The treasure is revealed before the card, whatever the order in which they arrived.
    closeReveal("treasureinfo");
    closeReveal("cardinfo");
    EXPECT_TRUE(idle());

    // The third fight of the stage is a boss battle, with a result screen of its own.
    tap("climbDetail > button");
    fightToResult();
    shot("boss-won");
    EXPECT_EQ(textOf("result1 > txtXP") + " " + textOf("result1 > txtMoney"), "+12 +600") << "what the fight paid";
    tap("result1 > btnClose");
    wait(1500);
    shot("stage-passed");
    EXPECT_EQ(find("progressBar").width(), 591);
    tap("complete > nextBT");
    EXPECT_EQ(sent(CG_ENTER_TOWER_QUEST).back(), std::tuple(1, 12));
    EXPECT_EQ(textOf("proLabel"), "0%");
    EXPECT_TRUE(idle());
}

// The top stage starts one fight short, so a single win completes the tower: 9 of 9 fights, shown
// as 100%.
TEST_F(Tower, TheTopStageEndsWithItsPrizes) {
    openTowers({{11, 3}, {12, 3}, {13, 2}});
    tap("ClimbBigItemRender#0");
    tap("nextArea");
    tap("ClimbSmallItemRender#0 > button");
    tap("climbDetail > button");
    finishBattle();
    shot("prizes");
    EXPECT_EQ(textOf("cardList > rewardName"), "曙光号");
    EXPECT_EQ(count("ClimbItemRewardRender"), 2);

    tap("cardList > bg");
    shot("prize-card");
    tap("cardInfo > 关闭");
    tap("ClimbItemRewardRender#0 > bg");
    shot("prize-item");
    EXPECT_EQ(textOf("itemInfo > itemName"), "朗姆酒");
    tap("itemInfo > bt_Close");

    tap("rewardList > next");
    EXPECT_EQ(textOf("ClimbBigItemRender#0 > proLabel"), "100%");
    tap("ClimbBigItemRender#0");
    tap("ClimbSmallItemRender#0 > button");
    EXPECT_TRUE(idle());
}

TEST_F(Tower, EveryRewardOfAFightIsShownEvenWithoutTheAttack) {
    openFirstStage();
    // Without the clip there is no attack to play, and the rewards must still come up.
    ClimbDetail::simpleClip = nullptr;
    server.replace(CG_EXEC_TOWER_QUEST, [](Call& call) {
        call.send(GC_TOWER_REWATD_LIST,
                  {share(TowerCardRewardInfoData{.type = 1, .largeIcon = "1001", .quality = 9, .armor = 12})}, {},
                  {share(GrowthInfoData{})}, 1);
        call.send(GC_TOWER_QUEST_BATTLE_REPORT, "");
        // Two messages of the same kind arrive before either is shown, so the second card must
        // queue behind the first and not replace it.
        for (const int modelId : {1001, 1005}) {
            const sandbox::Card card{.modelId = modelId};
            call.send(GC_TOWER_QUEST_CARD_REWARD, cardReward(call, card), cardGrowth(call, card));
        }
        call.send(GC_TOWER_QUEST_DATA_REWARD, 1, 2, 3, 4, 1, 5);
        call.send(GC_TOWER_QUEST_EXP_GOLE_REWARD, 7, 0);
        call.send(GC_TOWER_QUEST_REWATD_END);
    });
    tap("climbDetail > button", 800);
    shot("all-figures");
    // Gold was sent as 0 and is left out, so the experience of 7 stands alone.
    EXPECT_EQ(textOf("baseRewardGroup"), "7");
    EXPECT_EQ(textOf("moreRewardGroup"), "1 2 3 4 5");
    for (const char* name : {"见习水手艾伦", "渔家少女小满"})
        closeReveal(QString("cardinfo > ") + name);

    // The prize has no attack, which shows as dashes, and an armor of 12.
    EXPECT_EQ(textOf("cardList > attack") + textOf("cardList > defence"), "---12");
    tap("reStart");
    EXPECT_TRUE(idle());
}

// With no vim left the server refuses the fight. The alert comes while the blocker is still up,
// and the page must free itself afterwards.
TEST_F(Tower, ARefusedFightLeavesThePageUsable) {
    openFirstStage({{11, 2}});
    asPlayer([](Call& call) { call.role().vim = 0; });
    tap("climbDetail > button", 3800);
    EXPECT_TRUE(shows("itemUseAlert") && shows("blocker"));
    wait();
    EXPECT_TRUE(idle());
}

// Stage 35 is the fifth, so it stands alone on the third page. A lost battle adds nothing: two of
// three fights stay 66%.
TEST_F(Tower, AfterALostBossBattleThePlayerCanTryAgain) {
    openTowers({{31, 3}, {32, 3}, {33, 3}, {34, 3}, {35, 2}});
    tap("ClimbBigItemRender#2");
    tap(alert::OK);
    tap("nextArea");
    tap("nextArea");
    tap("ClimbSmallItemRender#0 > button");
    shot("storm-stage");
    tap("climbDetail > button");
    finishBattle();
    EXPECT_TRUE(idle());
    EXPECT_FALSE(shows("rewardList"));
    EXPECT_EQ(textOf("proLabel"), "66%");
}

TEST_F(Tower, ARaidBossIsAnnouncedOverTheFight) {
    openFirstStage();
    // Makes the very next fight bring on the raid boss.
    asPlayer([](Call& call) { call.state<sandbox::Climb>().fightsToEncounter = 1; });
    tap("climbDetail > button", 2500);
    tap("raid > stayBT");
    EXPECT_TRUE(idle());
    EXPECT_FALSE(shows("raid"));
}

TEST_F(Tower, ARaidBossLeadsBackToTheTower) {
    openFirstStage();
    asPlayer([](Call& call) { call.state<sandbox::Climb>().fightsToEncounter = 1; });
    tap("climbDetail > button", 2500);
    tap("raid > nextBT");
    // The request names the view it came from, and "backbt" then leads to the tower again.
    EXPECT_EQ(sent(CG_POWER_ENEMY_FROM_EXPLORE), std::vector{std::tuple(ViewType::CLIMB)});
    tap("backbt");
    EXPECT_TRUE(shows("ClimbLayer"));
}

} // namespace
} // namespace brisko::test
