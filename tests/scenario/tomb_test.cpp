/*
 * Plays the tomb exploration from the list of graves through team, reel and guardian battle to the
 * hoard, and checks what is shown and sent at each stage. A fresh grave takes four steps before
 * its guardian, and the helpers can jump over them on the server. Messages pushed with fromServer
 * replace the list or detail on screen, which lets a test set up limits, cooldowns and late
 * answers directly. Waiting times matter, since the result of a step appears only when the reel
 * has come to rest.
 */
#include "components/effects/Reel.h"
#include "framework/load/ResourceArtLibrary.h"
#include "framework/ui/controls/CheckBox.h"
#include "model/ids/ViewType.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"
#include "net/PowerenemyMessages.h"
#include "sandbox/cards.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;

/// From the tap until the reel is at rest and the sandbox's cooldown is over.
constexpr Milliseconds STEP = 5300;

class Tombs : public Scenario {
protected:
    void openList() {
        enterWorld();
        tap("探险");
    }
    // Rows count from 0 while grave ids count from 1, so row 1 is grave 2.
    void openTeam(int row = 0) {
        openList();
        tap(QString("TombItemRender#%1").arg(row));
    }
    void enterGrave(int row = 0) {
        openTeam(row);
        tap("gotomb");
    }
    /// As far as the guardian, and behind the client's back.
    void skipSteps(int graveId) {
        // Calls the server's own handler for an exploration step four times. The client is not
        // told, so its next tap on explore meets the guardian. The id must be that of the grave
        // already entered.
        server.asPlayer(ACCOUNT, [graveId](Call& call) {
            for (int step = 0; step < 4; ++step)
                call.world.routes.messages[CG_EXPLORE_DO.id].front()(call, encodeBody(CG_EXPLORE_DO, graveId));
        });
    }
    void showDetail(const GraveDetailInfoData& grave) {
        fromServer([&](Call& call) { call.send(GC_EXPLORE_GRAVE_DETAIL, share(grave)); });
    }
    // The limits are fixed at 3 free and 5 paid openings, while the arguments say how many are
    // used. The screen shows what is left: 2 and 0 used read "1/3" and "5/5".
    void showList(int freeUsed, int paidUsed, const GraveInfo& grave) {
        fromServer([&](Call& call) { call.send(GC_ALL_GRAVE_LIST, freeUsed, paidUsed, 3, 5, {share(grave)}); });
    }

    static QString box(int row) { return QString("FriendItemRender#%1 > btnSelected").arg(row); }
    static Reel& reel() { return find<Reel>("spinx6"); }
};

TEST_F(Tombs, AGraveIsExploredToItsHoard) {
    openList();
    shot("tomb-list");
    EXPECT_THAT(sent(CG_EXPLORE_ENTER), ElementsAre(std::tuple(0, 0)));
    tap("TombItemRender#0");
    shot("tomb-team");
    EXPECT_EQ(textOf("player"), ROLE);
    tap("gotomb");
    shot("tomb-explore");

    // Stops in the middle of the turn to see that the reward is not revealed early. The wait below
    // makes up the rest of STEP.
    tap("explore", 1500);
    shot("tomb-spinning");
    EXPECT_FALSE(reads("获得经验"));
    wait(STEP - 1500);
    EXPECT_TRUE(reads("获得经验 8，金币 200"));
    EXPECT_EQ(textOf("sorceLabel"), "25/100");

    tap("explore", STEP);
    shot("tomb-piece");
    tap("pieceFound > CloseButton", 3000);

    // The third step meets a strong enemy in place of a reward, so no experience may be reported.
    tap("explore", STEP + 1000);
    EXPECT_FALSE(reads("获得经验"));
    tap("raidyudi > nextBT");
    // The request names the tomb as the screen it came from, and the back button then returns
    // there.
    EXPECT_THAT(sent(CG_POWER_ENEMY_FROM_EXPLORE), ElementsAre(std::tuple(ViewType::ROB_TOMB)));
    tap("backbt");
    shot("tomb-continue");
    EXPECT_TRUE(textOf("continueTXT").startsWith("上次在沉金海沟的探索"));
    tap("continueBT");
    // Opening the list sent two zeros; continuing an unfinished grave sends 1 and 1.
    EXPECT_EQ(sent(CG_EXPLORE_ENTER).back(), std::tuple(1, 1));

    tap("explore", STEP);
    shot("tomb-card");
    EXPECT_EQ(reel().curIndex(), 6);
    tap("cardrewardpenal > 关闭");

    // This step starts the guardian battle, which finishBattle sees through, so no reel time is
    // added here.
    tap("explore");
    finishBattle();
    shot("tomb-success");
    EXPECT_EQ(textOf("tombname") + ' ' + textOf("playergold"), "沉金海沟 5000");
    tap("collect");
    // Five steps in all: experience, a piece, the strong enemy, a card and the guardian.
    EXPECT_EQ(sent(CG_EXPLORE_DO), std::vector(5, std::tuple(1)));
    EXPECT_EQ(textOf("freetimesTXT"), "1/2");
    EXPECT_FALSE(shows("TombItemRender#0 > newIMG"));
}

TEST_F(Tombs, ALostGuardianIsTriedAgainOrGivenUp) {
    enterGrave(1);
    // Grave 2 belongs to row 1 entered above; another id would leave this grave at its first step.
    skipSteps(2);
    tap("explore");
    finishBattle();
    shot("tomb-defeat");
    tap("goonBT");
    tap("continueBT");
    tap("explore");
    finishBattle();
    tap("giveupBT");
    EXPECT_EQ(sent(CG_EXPLORE_REMOVE).size(), 1u);

    tap("TombItemRender#0");
    tap("gotomb");
    // The defeat panel of the abandoned grave must not turn up in the next one.
    EXPECT_FALSE(shows("bossfail"));
}

TEST_F(Tombs, AHoardLeftOpenIsNotShownOverTheNextGrave) {
    enterGrave();
    skipSteps(1);
    tap("explore");
    finishBattle();
    ASSERT_TRUE(shows("tombwin"));
    // Leaves through the home screen without collecting, then enters a grave again. The victory
    // panel must be gone by then.
    for (const char* step : {"mainFunc > 首页", "探险", "TombItemRender#0", "gotomb"})
        tap(step);
    EXPECT_TRUE(shows("tombexplore") && !shows("tombwin"));
}

TEST_F(Tombs, AnOpeningIsFreeThenPaidThenRefused) {
    openList();
    // Keeps the server from answering an opening with a list of its own, so the lists pushed below
    // stay in force.
    server.replace(CG_EXPLORE_GRAVE_OPEN, [](Call&) {});
    const GraveInfo grave{.id = 7, .name = "<i>A", .payPrice = 20, .enable = 1};

    showList(2, 0, {.id = 7, .name = "A", .unlockLevel = 30});
    EXPECT_EQ(textOf("freetimesTXT") + ' ' + textOf("paytimesTXT"), "1/3 5/5");
    EXPECT_EQ(textOf("lockIMG"), "30级开启");
    EXPECT_FALSE(enabled("TombItemRender"));

    // The 3 free openings are used up and 3 of the 5 paid ones, so the client asks for payment
    // first.
    showList(3, 3, grave);
    EXPECT_FALSE(shows("lockIMG"));
    tap("tombBT");
    shot("tomb-pay");
    // The tag in the name has to appear as plain characters and not act as markup.
    EXPECT_TRUE(reads("探索<i>A需要20钻石"));
    tap("canel");
    EXPECT_TRUE(sent(CG_EXPLORE_GRAVE_OPEN).empty());
    tap("tombBT");
    tap("payok");
    EXPECT_FALSE(shows("tombalert"));

    // Both limits are reached, with the free count even above its maximum. The player gets a plain
    // alert, and the single request on record is still the one confirmed with payok.
    showList(4, 5, grave);
    tap("tombBT");
    tap(alert::OK);
    EXPECT_THAT(sent(CG_EXPLORE_GRAVE_OPEN), ElementsAre(std::tuple(7)));

    fromServer([](Call& call) { call.send(GC_EXPLORE_CONTROL_MSG, 2, 6); });
    shot("tomb-closed");
    EXPECT_TRUE(textOf("forbittxt").startsWith("每天2点至6点"));
    EXPECT_FALSE(shows("tomblistpanel"));
}

TEST_F(Tombs, EveryGuardianFacesThePlayerInItsOwnPicture) {
    // The high level unlocks the rows, so each grave in the list can be opened in turn.
    asPlayer([](Call& call) { call.role().level = 99; });
    openList();
    QStringList guardians;
    for (int row = 0; row < count("TombItemRender"); ++row) {
        tap(QString("TombItemRender#%1").arg(row));
        // Once the free openings run out, the remaining graves have to be paid for.
        if (shows("payok"))
            tap("payok");
        const QString guardian = textOf("boss");
        shot("tomb-team-" + guardian);
        guardians << guardian;
        EXPECT_EQ(sourceOf("versus"), "Art('tombAssets/versus/" + guardian + ".png')");
        EXPECT_TRUE(ResourceArtLibrary::hasResource(sourceOf("versus")));
        asPlayer([&](Call& call) {
            // The server's tables confirm the name: the first of a grave's guards is the leader,
            // and his card must carry the name on screen. Table rows start at 1, hence row + 1.
            const int leader = call.table("graves").row(row + 1).numbers("guards").at(0);
            EXPECT_EQ(guardian, call.table("cards").row(leader).text("name"));
        });
        // Drops the grave just opened. Otherwise the next pass would be offered this one to
        // continue instead of the list.
        tap("teammake > close");
        tap("探险");
        tap("restart");
    }
    EXPECT_EQ(guardians.size(), 5);
    // Returns the number of entries removed, so 0 means that the five names differ.
    EXPECT_EQ(guardians.removeDuplicates(), 0);
}

TEST_F(Tombs, AnUnfinishedGraveCanBeDropped) {
    openTeam();
    tap("teammake > close");
    tap("探险");
    tap("restart");
    EXPECT_EQ(sent(CG_EXPLORE_REMOVE).size(), 1u);
    EXPECT_TRUE(shows("tomblistpanel") && !shows("tombalert"));
}

TEST_F(Tombs, ExactlyTwoHelpersAreChosenAcrossPages) {
    openTeam();
    tap("goteam");
    tap(box(1));
    tap("btnSure");
    EXPECT_TRUE(reads("请选择两位好友同行"));
    EXPECT_TRUE(greyed("btnSure"));

    // Row 1 is still ticked from before, so this makes two and the tap on row 2 is refused.
    tap(box(0));
    tap(box(2));
    shot("tomb-picker");
    EXPECT_TRUE(reads("最多只能选择两位好友"));
    EXPECT_FALSE(find<CheckBox>(box(2)).selected());
    wait(3000);

    tap("btnRefresh");
    tap("btnRefresh");
    // Each request carries the number of friends to skip. New pages are appended to the rows
    // already there: 5 + 5 + 2 make 12.
    EXPECT_THAT(sent(CG_EXPLORE_FRIEND_LIST), ElementsAre(std::tuple(0), std::tuple(5), std::tuple(10)));
    EXPECT_EQ(count("FriendItemRender"), 12);
    EXPECT_EQ(textOf("txtHelpFriendNum"), "好友：2/2");
    EXPECT_TRUE(greyed(box(11)) && !greyed(box(0)) && !greyed("btnSure"));

    tap(box(0));
    // Unticking one helper frees a place, which makes the unticked rows available again.
    EXPECT_FALSE(greyed(box(11)));
    tap(box(11));
    const QString helpers = textOf("FriendItemRender#1 > txtName") + "、" + textOf("FriendItemRender#11 > txtName");
    tap("btnSure");
    shot("tomb-team-full");
    EXPECT_EQ(sent(CG_EXPLORE_FRIEND_SET).size(), 1u);
    EXPECT_TRUE(textOf("friendContent").startsWith(helpers));
    EXPECT_FALSE(enabled("goteam"));

    // A team that is open again makes the picker start afresh, with nobody ticked and the first
    // page of five.
    fromServer([](Call& call) { call.send(GC_EXPLORE_TEAM_INFO, share(ExploreTeamInfoData{.teamEnable = 1})); });
    EXPECT_FALSE(enabled("gotomb"));
    tap("goteam");
    EXPECT_EQ(textOf("txtHelpFriendNum"), "好友：0/2");
    EXPECT_EQ(count("FriendItemRender"), 5);
}

TEST_F(Tombs, TheReelStopsByItselfWhenTheAnswerIsLostOrLate) {
    enterGrave();
    server.replace(CG_EXPLORE_DO, [](Call&) {});
    // Without an answer the reel still has to stop within 7 seconds, at its first position, with
    // no reward shown and the button left disabled.
    tap("explore", 7000);
    EXPECT_FALSE(reel().isRunning());
    EXPECT_EQ(reel().curIndex(), 1);
    EXPECT_FALSE(reads("获得经验") || enabled("explore"));

    // A fresh detail enables the button for the second half of the test.
    showDetail({.id = 1});
    tap("explore", 3000);
    // The answer arrives after 3 seconds, too late to steer the reel. Of the two rewards in it the
    // later one, the experience, is shown.
    fromServer([](Call& call) {
        const sandbox::Card card{.modelId = 1004};
        call.send(GC_EXPLORE_CARD_REWARD, cardReward(call, card), 1, 2, cardGrowth(call, card));
        call.send(GC_EXPLORE_EXP_GOLE_REWARD, 3, 4);
        call.send(GC_EXPLORE_EXEC_RESULT, 4);
    });
    wait(3500);
    EXPECT_EQ(reel().curIndex(), 1) << "its final turn had begun";
    EXPECT_TRUE(reads("获得经验 3，金币 4"));
    EXPECT_FALSE(shows("cardrewardpenal")) << "the last drop is the one shown";
}

TEST_F(Tombs, TapsAreIgnoredWhileTheReelTurns) {
    enterGrave();
    // Answers at once with a defeat, a result of 9 and an empty detail while the reel is turning.
    // The detail must not make the second tap count.
    server.replace(CG_EXPLORE_DO, [](Call& call) {
        call.send(GC_EXPLORE_COMPLETE_FAIL);
        call.send(GC_EXPLORE_EXEC_RESULT, 9);
        call.send(GC_EXPLORE_GRAVE_DETAIL, share(GraveDetailInfoData{}));
    });
    tap("explore");
    tap("explore", STEP);
    EXPECT_EQ(sent(CG_EXPLORE_DO).size(), 1u);
    EXPECT_EQ(reel().curIndex(), 0);
    EXPECT_FALSE(shows("bossfail")) << "a battle without a report shows nothing";
}

TEST_F(Tombs, TheDetailSetsTheCooldownAndTheScoreBar) {
    openList();
    // 90,000 milliseconds read as 00:01:30. With the score at its maximum the bar fills its
    // background except for 4 points.
    showDetail({.score = 10, .maxScore = 10, .cdTime = 90'000});
    EXPECT_TRUE(textOf("reflushLabel").endsWith("00:01:30"));
    EXPECT_FALSE(enabled("explore"));
    EXPECT_EQ(find("tombexplore > greenbar").width(), find("tombexplore > barbg").width() - 4);
    wait(90'000);
    EXPECT_TRUE(enabled("explore") && !shows("reflushLabel"));

    // A maximum of zero leaves the bar at a width of 1, and a negative cooldown counts as none.
    showDetail({.score = 10, .maxScore = 0, .cdTime = -1});
    EXPECT_EQ(find("tombexplore > greenbar").width(), 1);
    EXPECT_TRUE(enabled("explore"));
}

} // namespace
} // namespace brisko::test
