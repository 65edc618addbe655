/*
 * Drives the referral screen through taps against the sandbox server and checks its labels,
 * buttons and the messages it sends. New players come from one game master command, run either
 * directly on the server or by hand on the game master's screen. Server-side changes reach the
 * labels when the screen is opened again, so the tests refer first and open afterwards, or close
 * and reopen. The expected numbers build on one another: one run gives 120 recharged diamonds, two
 * give 360 and three give 720, with a tenth payable as rebate.
 */
#include "model/records/SocialRecords.h"
#include "net/SpreadMessages.h"
#include "platform/device/Clipboard.h"
#include "tests/scenario/GameMaster.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

constexpr auto REFER = "推广两位船长";

// The command is looked up by its label and the result is dereferenced at once, so REFER must
// match a registered label exactly.
void referTwo(sandbox::Call& call) {
    std::ranges::find(call.world.routes.commands, REFER, &sandbox::Routes::Command::label)->run(call, {});
}

class Referrals : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("推广", 2 * PAUSE);
    }

    /// Runs the game master's command so many times, out of the client's sight. Three times bring in six players,
    /// three of whom have recharged.
    void refer(int times) {
        asPlayer([times](sandbox::Call& call) {
            for (int time = 0; time < times; ++time)
                referTwo(call);
        });
    }

    /// Runs it on the game master's screen, and comes back to the referral screen.
    static void referByHand() {
        // Must start on the referral screen, since the first tap closes it. Opening it again at
        // the end makes the client ask for fresh totals.
        tap("btnClose1");
        tap("管理", 2 * PAUSE);
        pickCommand("消息", REFER);
        goHome();
        tap("推广", 2 * PAUSE);
    }

    // Reads the balance from the server's role instead of a label. The local is captured by
    // reference, so this relies on asPlayer running the function before it returns.
    int diamonds() {
        int diamonds = 0;
        asPlayer([&](sandbox::Call& call) { diamonds = call.role().diamond; });
        return diamonds;
    }
};

TEST_F(Referrals, ANewCaptainHasBroughtInNobody) {
    open();
    EXPECT_EQ(textOf("allStonLabel"), "0");
    EXPECT_EQ(textOf("currStone"), "0");
    EXPECT_EQ(textOf("cumuDrawNum"), "0");
    EXPECT_FALSE(enabled("getBtn"));
    shot("spreader-code-nobody");

    tap("推广奖励");
    EXPECT_EQ(textOf("needIntegral"), "0");
    // Without this check an empty list would let the loop below pass without testing a single
    // button.
    ASSERT_GT(count("SpreaderItem"), 0);
    for (int step = 0; step < count("SpreaderItem"); ++step)
        EXPECT_FALSE(enabled(QString("SpreaderItem#%1 > getBtn").arg(step))) << step;
    shot("spreader-rewards-nobody");

    tap("我的推广");
    EXPECT_FALSE(shows("nickNameLable"));
    EXPECT_TRUE(shows("nobody"));
}

TEST_F(Referrals, TheGameMasterBringsInPlayersWhoseRechargesAndPointsCanBeClaimed) {
    open();
    referByHand();
    EXPECT_EQ(textOf("allStonLabel"), "120") << "the second of the two has recharged";
    EXPECT_EQ(textOf("currStone"), "12");
    // Taken after the referral and before the draw, so the difference below is the rebate alone.
    const int before = diamonds();
    tap("getBtn");
    EXPECT_EQ(textOf("currStone"), "0");
    EXPECT_EQ(textOf("cumuDrawNum"), "12");
    EXPECT_FALSE(enabled("getBtn"));
    EXPECT_EQ(diamonds(), before + 12);
    tap("我的推广");
    EXPECT_EQ(count("nickNameLable"), 2);
    EXPECT_EQ(textOf("SpreaderRankItemRender#0").simplified(), "船长： 海盐小鱼 等级： 1 贡献积分： 10 充值钻石： 0");
    EXPECT_EQ(textOf("SpreaderRankItemRender#1").simplified(), "船长： 北风之子 等级： 2 贡献积分： 20 充值钻石： 120");

    // The second run adds 360 - 120 = 240 recharged diamonds. A tenth of that is 24, while the 12
    // already drawn stay in their own total.
    referByHand();
    EXPECT_EQ(textOf("allStonLabel"), "360");
    EXPECT_EQ(textOf("currStone"), "24") << "a tenth of what came since the last draw";
    EXPECT_EQ(textOf("cumuDrawNum"), "12");
    EXPECT_TRUE(enabled("getBtn"));
    tap("推广奖励");
    // Four players now count 10 + 20 + 30 + 40 points, which is enough for the first reward but
    // not for the second.
    EXPECT_EQ(textOf("needIntegral"), "100");
    EXPECT_TRUE(enabled("SpreaderItem#0 > getBtn"));
    EXPECT_FALSE(enabled("SpreaderItem#1 > getBtn"));
    tap("SpreaderItem#0 > getBtn");
    tap("我的推广");
    EXPECT_EQ(count("nickNameLable"), 4);
    tap("推广奖励");
    EXPECT_FALSE(enabled("SpreaderItem#0 > getBtn"));
    EXPECT_EQ(textOf("SpreaderItem#0 > rewardLable"), "已领取");
    EXPECT_EQ(textOf("needIntegral"), "100") << "claiming spends no points";
    shot("spreader-rewards-claimed");
}

TEST_F(Referrals, TheCommandSaysSoOnceEveryoneHasBeenBroughtIn) {
    // Far more runs than there are players to bring in, so the command has nobody left when it is
    // run again below.
    refer(100);
    open();
    const QString recharged = textOf("allStonLabel");
    // Sent through fromServer and not asPlayer, because here the client has to receive the
    // command's answer.
    fromServer(referTwo);
    EXPECT_TRUE(reads("都已用过你的推广码"));
    tap("btnClose1");
    tap("推广", 2 * PAUSE);
    EXPECT_EQ(textOf("allStonLabel"), recharged);
}

TEST_F(Referrals, TheCodeIsCopiedAndTheRebateDrawn) {
    refer(3);
    open();
    EXPECT_EQ(textOf("gameNike"), ROLE);
    shot("spreader-code");
    tap("copyBtn");
    EXPECT_EQ(Clipboard::text(), "BK100001");

    EXPECT_EQ(textOf("allStonLabel"), "720");
    EXPECT_EQ(textOf("currStone"), "72");
    tap("getBtn");
    EXPECT_EQ(sent(CG_DRAW_SPREADER_DIAMOND).size(), 1u);
    EXPECT_EQ(textOf("currStone"), "0");
    EXPECT_EQ(textOf("cumuDrawNum"), "72");
    EXPECT_FALSE(enabled("getBtn"));
    tap("desSpread");
    shot("spreader-rules");

    // The short wait stops in the moment after the panel has gone and before the home screen is
    // back. The default wait that follows brings the home screen.
    tap("btnClose1", 100);
    EXPECT_FALSE(shows("SpreaderPanel") || shows("MainLayer"));
    wait();
    EXPECT_TRUE(shows("MainLayer"));
}

TEST_F(Referrals, TheOtherTabsAskForTheirListsEachTimeTheyAreChosen) {
    refer(3);
    open();
    tap("推广奖励");
    // Tapping the tab that is already open must not ask again; the count of one at the end of the
    // test covers this.
    tap("推广奖励");
    EXPECT_EQ(textOf("needIntegral"), "210");
    EXPECT_FALSE(enabled("getBtn#2"));
    shot("spreader-rewards");
    // Rows count from 0 and rewards from 1, so the button of row 1 sends 2.
    tap("getBtn#1");
    EXPECT_EQ(sent(CG_DRAW_SPREADER_REWARD), std::vector{std::tuple(2)});
    EXPECT_FALSE(enabled("getBtn#1"));
    fromServer([](sandbox::Call& call) {
        // Negative numbers in a reward list must leave its button disabled.
        call.send(GC_SPREAD_REWARD_INFO, -3, "", {share(SpreaderRewardData{1, -1, "奖", 2})});
    });
    EXPECT_FALSE(enabled("getBtn"));

    tap("我的推广");
    EXPECT_EQ(count("nickNameLable"), 6);
    EXPECT_EQ(textOf("provideJFLable#1"), "20");
    EXPECT_EQ(textOf("stoneLable#1"), "120");
    shot("spreader-players");
    fromServer([](sandbox::Call& call) { call.send(GC_SPREAD_LIST, 0, {}); });
    EXPECT_FALSE(shows("nickNameLable"));
    shot("spreader-nobody");

    tap("btnClose1");
    tap("推广", 2 * PAUSE);
    EXPECT_TRUE(shows("copyBtn"));
    // Two openings of the panel make two requests, while the other tabs were chosen once each.
    EXPECT_EQ(sent(CG_SPREADER_MAIN_UI).size(), 2u);
    EXPECT_EQ(sent(CG_SPREAD_REWARD_INFO).size(), 1u);
    EXPECT_EQ(sent(CG_SPREAD_LIST).size(), 1u);
}

} // namespace
} // namespace brisko::test
