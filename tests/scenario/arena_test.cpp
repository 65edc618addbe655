/*
 * Drives the arena screen of the running client against the sandbox server. The tests open the
 * arena tab, tap rows and dialog buttons, and then compare what is on screen with the requests the
 * server has recorded. The record grows through a test, so an expected list holds the requests of
 * that kind sent so far, in order. Changes to the player go through asPlayer, and messages the
 * client did not ask for go through fromServer.
 */
#include "components/figures/ArrayPlayerInfoFace.h"
#include "model/records/AdventureRecords.h"
#include "net/ArenaMessages.h"
#include "sandbox/lineup.h"
#include "tests/scenario/Battles.h"
#include "tests/scenario/Scenario.h"

#include <gmock/gmock.h>

namespace brisko::test {
namespace {

using sandbox::Call;
using testing::ElementsAre;
using testing::FieldsAre;

// The id of the player in row 0 of the first list; a challenge to that row must carry it.
const Long WEAKEST = Long::fromValue(5);

class ArenaScreen : public Scenario {
protected:
    void openArena() {
        enterWorld();
        tap("竞技");
    }
    static void challenge(int row) { tap(QString("ArenaItemRender#%1 > itemBuy").arg(row)); }
};

TEST_F(ArenaScreen, AChallengeIsPreviewedFoughtAndFoughtAgain) {
    openArena();
    shot("arena");
    // The capture reads the attack off the screen before the lambda runs, so the body only
    // compares it with the server's own totals.
    asPlayer([attack = find<ArrayPlayerInfoFace>("GroupInfo").groupatk()](Call& call) {
        EXPECT_EQ(attack, lineupTotals(call).attack);
    });
    EXPECT_EQ(textOf("enName"), "一帆风顺");
    EXPECT_EQ(textOf("enLevel"), "等级: 5");

    challenge(0);
    shot("arena-preview");
    expectDialogTitle("previewPanel");
    EXPECT_THAT(sent(CG_ARENA_VIEW), ElementsAre(FieldsAre(WEAKEST)));
    EXPECT_TRUE(shows("maskImage"));
    for (const auto& [label, text] : {std::pair{"txtAttackName", ROLE},
                                      {"txtBeatenName", "一帆风顺"},
                                      {"victoryexp", "20"},
                                      {"victorymoney", "600"},
                                      {"failureExp", "5"},
                                      {"failureMoney", "150"}})
        EXPECT_EQ(textOf(label), text);

    tap("btnBattle2");
    fightToResult();
    shot("arena-result");
    // Fighting again from the result needs no new preview and goes to the same opponent, hence the
    // two equal attacks below.
    tap("btnFight");
    finishBattle();
    EXPECT_THAT(sent(CG_ARENA_ATTACK), ElementsAre(FieldsAre(WEAKEST), FieldsAre(WEAKEST)));
    EXPECT_TRUE(shows("arena") && !shows("previewPanel") && !shows("maskImage"));
    asPlayer([](Call& call) { EXPECT_EQ(call.role().kill, 8); });
}

TEST_F(ArenaScreen, WhoeverWinsBecomesARivalAndTheTabOutlastsAVisit) {
    openArena();
    challenge(5);
    tap("btnBattle2");
    finishBattle();
    tap("宿敌");
    shot("arena-rivals");
    EXPECT_FALSE(shows("arena"));
    EXPECT_EQ(count("ArenaItemRender"), 1);
    EXPECT_EQ(textOf("ArenaItemRender#0 > enName"), "七海霸主");
    tap("btnRefresh");

    challenge(0);
    goHome();
    tap("竞技");
    EXPECT_TRUE(shows("rival") && !shows("previewPanel") && !shows("maskImage"));
    // Coming back asks again only for the remembered tab: the arena's count stays at 1 until its
    // own tab is tapped.
    EXPECT_EQ(sent(CG_OPEN_ARENA).size(), 1u);
    EXPECT_EQ(sent(CG_OPEN_ENEMY).size(), 2u);
    tap("竞技场");
    EXPECT_EQ(sent(CG_OPEN_ARENA).size(), 2u);
}

TEST_F(ArenaScreen, ANewRoleHasNoRivals) {
    openArena();
    tap("宿敌");
    shot("arena-no-rivals");
    EXPECT_TRUE(shows("rival > nobody"));
    EXPECT_FALSE(shows("ArenaItemRender"));
}

TEST_F(ArenaScreen, RefreshAndSearchReplaceTheList) {
    openArena();
    tap("btnRefresh");
    EXPECT_EQ(textOf("enName"), "海盐小鱼");
    tap("btnSearch");
    fill("txtSearch", "杰克");
    tap("btnSearch");
    EXPECT_EQ(count("ArenaItemRender"), 1);
    // The leading space reaches the server as typed, and the search then finds nobody.
    fill("txtSearch", " 杰克");
    tap("btnSearch");
    shot("arena-nobody");
    EXPECT_TRUE(shows("nobody") && !shows("ArenaItemRender"));
    EXPECT_THAT(sent(CG_QUERY_ARENA_BY_NAME), ElementsAre(FieldsAre(""), FieldsAre("杰克"), FieldsAre(" 杰克")));

    // A pushed list replaces the empty result, and tags in a name must appear as plain characters.
    fromServer([](Call& call) { call.send(GC_ARENA_LIST, {share(ArenaInfo{WEAKEST, "<b>钩</b>", -1, INT_MAX, 0})}); });
    EXPECT_EQ(textOf("enName"), "<b>钩</b>");
    EXPECT_FALSE(shows("nobody"));
}

TEST_F(ArenaScreen, AChallengeWaitsForItsOwnPreview) {
    openArena();
    challenge(0);
    tap("btnClose1");
    // With the answer withheld, the panel must show nothing of the preview closed just before, and
    // the battle button must stay disabled.
    server.replace(CG_ARENA_VIEW, [](Call&) {});
    challenge(1);
    EXPECT_EQ(textOf("txtBeatenName"), "");
    EXPECT_FALSE(enabled("btnBattle2"));

    const Long other = Long::fromValue(7);
    // The late answer names id 7. The attack must go to the player the panel shows, so to the id
    // in the answer.
    fromServer([&](Call& call) { call.send(GC_ARENA_VIEW, {}, ROLE, other, "<i>七</i>", 0, -5, "", 0, 0); });
    EXPECT_EQ(textOf("txtBeatenName"), "<i>七</i>");
    EXPECT_EQ(textOf("victorymoney"), "-5");
    tap("btnBattle2");
    EXPECT_THAT(sent(CG_ARENA_ATTACK), ElementsAre(FieldsAre(other)));
}

TEST_F(ArenaScreen, AProtectedPlayerIsAskedFirstAndAnExhaustedOneIsRefused) {
    asPlayer([](Call& call) {
        // Protection that ends after the server's present time makes a challenge ask first;
        // cancelling must not even request the preview.
        call.role().protectedUntil = call.world.now() + 3'600'000;
        call.role().kill = 0;
    });
    openArena();
    challenge(0);
    shot("arena-protected");
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_ARENA_VIEW).empty());
    challenge(0);
    tap(alert::GO_AHEAD);
    tap("btnBattle2");
    EXPECT_TRUE(shows("itemUseAlert") && shows("arena"));
}

} // namespace
} // namespace brisko::test
