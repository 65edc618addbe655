/*
 * Walks through the rankings against the sandbox server and compares what the screen shows with
 * the messages that the client sent. The tests go from the list of boards to a single board and
 * its rewards, and also push replies that nobody asked for or leave requests unanswered. What
 * sent() returns adds up over a test, so later expectations include earlier requests.
 */
#include "framework/ui/controls/Button.h"
#include "model/records/SocialRecords.h"
#include "net/ScorerankMessages.h"
#include "tests/scenario/Scenario.h"

#include <QDateTime>

namespace brisko::test {
namespace {

using Boards = std::vector<std::tuple<int>>;

class Rank : public Scenario {
protected:
    void open() {
        enterWorld();
        tap("排行", 2 * PAUSE);
    }
};

TEST_F(Rank, RepliesLeadFromTheBoardsToOneAndBack) {
    open();
    EXPECT_EQ(find<Button>("bt#0").skinClass(), Skin("Art('rankAssets/按钮.png')"));
    EXPECT_EQ(find<Button>("bt#1").skinClass(), Skin("Art('rankAssets/按钮1.png')"));
    shot("rank-boards");

    tap("七海富豪榜");
    EXPECT_EQ(sent(CG_LOOK_RANK), Boards{{3}});
    EXPECT_EQ(textOf("ranklistname"), "七海富豪榜");
    EXPECT_EQ(textOf("standing > jifen"), "200000");
    // Places count from 1 but rows from 0: place 5 is looked up as mingcheng#4.
    EXPECT_EQ(textOf(QString("mingcheng#%1").arg(textOf("paiming").toInt() - 1)), ROLE);
    shot("rank-board");

    tap("back");
    EXPECT_TRUE(shows("ranktypelist"));
    // One request came from opening the list and one from going back to it.
    EXPECT_EQ(sent(CG_OPEN_RANK).size(), 2u);

    const auto strangeBoard = [](sandbox::Call& call) {
        // Out-of-range numbers and an unclosed tag: the row must show all of them as plain text.
        call.send(GC_LOOK_RANK, 2, "榜", "", -5, 0, {share(RankCell{-1, "<b>黑潮", INT_MIN})});
    };
    fromServer(strangeBoard);
    EXPECT_EQ(textOf("RanklistItemRender"), "-1 <b>黑潮 -2147483648");
    tap("lookreward");
    // The board is the 2 of the pushed reply, not the 3 that was tapped before.
    EXPECT_EQ(sent(CG_OPEN_SCORE_REWARD), Boards{{2}});

    goHome();
    fromServer(strangeBoard);
    // The request now goes unanswered, so the four rows can only come from what the client already
    // holds.
    server.replace(CG_OPEN_RANK, [](sandbox::Call&) {});
    tap("排行", 2 * PAUSE);
    EXPECT_EQ(count("ranktypeItemRender"), 4);
}

TEST_F(Rank, RewardsAreClaimedSinglyOrTogether) {
    open();
    tap("七海富豪榜");
    tap("lookreward");
    EXPECT_TRUE(enabled("bt#1"));
    EXPECT_FALSE(enabled("bt#2"));
    shot("rank-score");

    tap("bt#0");
    EXPECT_EQ(sent(CG_FETCH_SCORE_AWARD), std::vector{std::tuple(3, Long(0, 1))});
    EXPECT_EQ(count("bt"), 4);
    tap("getalljifen");
    EXPECT_EQ(sent(CG_FETCH_ALL_SCORE_AWARD), Boards{{3}});
    EXPECT_FALSE(enabled("getalljifen"));
    shot("rank-claimed");

    tap("排行奖励");
    // The second tap hits the tab already chosen and must not send another request.
    tap("排行奖励");
    EXPECT_EQ(sent(CG_OPEN_RANK_REWARD), Boards{{3}});
    EXPECT_EQ(count("PaihangRewardItemRender"), 4);
    shot("rank-place");
    tap("getpaiming");
    EXPECT_EQ(sent(CG_FETCH_ALL_RANK_AWARD), Boards{{3}});
    EXPECT_FALSE(enabled("getpaiming"));

    tap("back");
    tap("lookreward");
    EXPECT_TRUE(shows("jifenreward"));
    EXPECT_TRUE(find<Button>("rewardtypebt > ButtonItemRender#0").selected());
    // The view opens on its first tab again and asks anew. The outer parentheses keep the macro
    // from splitting its arguments at the comma between the braces.
    EXPECT_EQ(sent(CG_OPEN_SCORE_REWARD), (Boards{{3}, {3}}));
}

TEST_F(Rank, TheRewardsFollowTheLastReply) {
    const auto scoreList = [](sandbox::Call& call) {
        call.send(GC_OPEN_SCORE_REWARD, 4, 0, 0, -7, {share(ScoreRewardCell{{1, 2}, "奖", "", 1})});
    };
    // With claims left unanswered, the button goes grey by the client's own doing, and only the
    // next list enables it again.
    server.replace(CG_FETCH_SCORE_AWARD, [](sandbox::Call&) {});
    open();
    fromServer(scoreList);
    EXPECT_TRUE(enabled("getalljifen"));
    tap("bt");
    EXPECT_FALSE(enabled("bt"));
    fromServer(scoreList);
    EXPECT_TRUE(enabled("bt"));

    tap("排行奖励");
    const auto sendDate = [this](qint64 date) {
        fromServer([=](sandbox::Call& call) { call.send(GC_OPEN_RANK_REWARD, 2, 0, 0, 0, Long::fromValue(date), {}); });
    };
    sendDate(QDateTime({2031, 12, 31}, {23, 59}).toMSecsSinceEpoch());
    EXPECT_EQ(textOf("date"), "结算日期：2031年12月31日");
    // Lies far beyond any real calendar date. The tap that follows shows that the view still
    // responds.
    sendDate(LLONG_MAX);
    tap("back");
    // No board was ever tapped here, so the 2 stems from the pushed reward replies.
    EXPECT_EQ(sent(CG_LOOK_RANK), Boards{{2}});
}

} // namespace
} // namespace brisko::test
