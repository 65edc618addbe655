/*
 * Plays the mall and the pub through taps against the sandbox server, and checks both what is on
 * screen and which requests were sent. Each test enters the mall, picks a tab by its label and
 * compares the recorded requests with the texts and pictures shown. Mall and Pub are two names for
 * one fixture, so they only group the tests in the report.
 */
#include "components/cards/CardPic.h"
#include "model/records/CardRecords.h"
#include "net/GamefuncMessages.h"
#include "net/GashaponMessages.h"
#include "net/MallMessages.h"
#include "net/PubMessages.h"
#include "sandbox/bag.h"
#include "tests/scenario/Mall.h"
#include "view/pub/PubPanel.h"

namespace brisko::test {
namespace {

using Mall = MallScenario;
using Pub = MallScenario;

TEST_F(Mall, EachTabAsksForItsListOnceAndEveryVisitStartsOnTheGacha) {
    enterMall();
    EXPECT_EQ(sent(CG_OPEN_GASHAPON).size(), 1u);
    EXPECT_TRUE(sent(CG_CLICK_FUNC).empty());

    tap("道具");
    tap("道具");
    EXPECT_EQ(sent(CG_CLICK_FUNC), std::vector{std::tuple(106)});
    EXPECT_TRUE(shows("MallItemRender") && !shows("GashaponItemRender"));
    tap("酒馆");
    EXPECT_EQ(sent(CG_PUB_ITEM_LIST).size(), 1u);
    tap("pubItemIcon#0");
    tap("首页");

    // With the journal emptied, the single CG_OPEN_GASHAPON below must belong to the second visit,
    // and the lack of a CG_PUB_ITEM_LIST shows that the pub's list is not asked for again.
    server.clearJournal();
    tap("商城");
    EXPECT_TRUE(shows("GashaponItemRender") && !shows("pub"));
    EXPECT_EQ(sent(CG_OPEN_GASHAPON).size(), 1u);
    EXPECT_TRUE(sent(CG_PUB_ITEM_LIST).empty());
    // The detail opened before leaving must not come back with the tab.
    tap("酒馆");
    EXPECT_FALSE(shows("itemPubDetail"));
}

TEST_F(Mall, ARowAsksBeforeItBuysAndTheDetailDoesNot) {
    enterMall();
    tap("道具");
    shot("items");
    // Counts in the player's bag on the server, so the check does not depend on what the client
    // shows.
    const auto rum = [&] {
        int count = 0;
        asPlayer([&](sandbox::Call& call) { count = itemCount(call, 101); });
        return count;
    };
    const int before = rum();

    tap("itemBuy#0");
    tap(alert::THINK_AGAIN);
    EXPECT_TRUE(sent(CG_BUY_MALL_ITEM).empty());
    tap("itemBuy#0");
    tap(alert::BUY);
    EXPECT_EQ(sent(CG_BUY_MALL_ITEM), std::vector{std::tuple(1, 10)});
    EXPECT_EQ(rum(), before + 1);

    tap("MallItemRender#1 > mallItemIcon");
    shot("item-detail");
    EXPECT_EQ(textOf("itemName"), "烤鱼大餐");
    EXPECT_EQ(textOf("itemPrevPrice"), "50");
    EXPECT_NEAR(find("strike").shownBounds().left(), find("itemPrevPrice").localToGlobal().x(), 2);
    tap("bt_buy");
    EXPECT_EQ(sent(CG_BUY_MALL_ITEM).back(), std::tuple(2, 40));
    EXPECT_FALSE(shows("itemMallDetail"));
}

TEST_F(Mall, TheBadgeShowsWholeTenthsAndAnOfferWithoutAnIdCannotBeBought) {
    enterMall();
    tap("道具");
    // The remainder is dropped, so 85 gives the badge for eight tenths. 100, -20 and 990 give
    // none, and a badge left from the offer before would fail the next round.
    for (const auto& [percent, badge] : std::vector<std::pair<int, QString>>{
             {85, "Art('mallAssets/八折.png')"}, {100, ""}, {10, "Art('mallAssets/一折.png')"}, {-20, ""}, {990, ""}}) {
        const auto item = share(MallItemInfo{0, "<b>", "", 101, percent, "101", 2, 2'000'000'000, 5});
        fromServer([&](sandbox::Call& call) { call.send(GC_MALL_ITEM_LIST, {item}); });
        EXPECT_EQ(shows("itemDiscount") ? sourceOf("itemDiscount") : "", badge);
    }
    EXPECT_EQ(find("deleteLine").width(), find("mallItemPrevPrice").width() + 4);
    // Markup in a name must come out as plain characters.
    EXPECT_EQ(textOf("mallItemName"), "<b>");
    tap("itemBuy#0");
    EXPECT_FALSE(shows(alert::BUY));
}

TEST_F(Pub, ACardIsSoldWhileItsStockLasts) {
    enterMall();
    tap("酒馆");
    shot("pub");
    const QString name = textOf("pubItemName");
    tap("pubItemIcon#0");
    shot("pub-detail");
    EXPECT_EQ(find<CardPic>("picinfo").cardinfo->name, name);
    const int diamonds = role().diamond;
    tap("bt_buy");
    EXPECT_EQ(textOf("leftBuyTimes"), "还可购买0次");

    // This second purchase is still sent, but the diamonds fall by 1200 only once.
    tap("itemBuy#0");
    tap(alert::BUY);
    EXPECT_EQ(sent(CG_BUY_PUB_ITEM), std::vector(2, std::tuple(1, 1200)));
    EXPECT_EQ(role().diamond, diamonds - 1200);
}

TEST_F(Pub, TheStockCanBeResetOnlySoOften) {
    enterMall();
    tap("酒馆");
    wait(3000);
    EXPECT_EQ(textOf("reflushLabel"), "01小时59分57秒");
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(textOf("resetTimes"), QString("剩余重置：%1次").arg(left));
        tap("resetBtn");
        EXPECT_TRUE(reads("要花费20钻石"));
        tap(alert::RESET);
    }
    EXPECT_EQ(sent(CG_PUB_RESET).size(), 3u);
    EXPECT_FALSE(enabled("resetBtn"));

    // 3,723,000 ms is 1 h 2 min 3 s. Hours are left out when there are none and are not folded
    // into days, and zero or less gives an empty text.
    for (const auto& [ms, text] : std::vector<std::pair<int, QString>>{
             {3'723'000, "01小时02分03秒"}, {125'000, "02分05秒"}, {360'000'000, "100小时00分00秒"}, {0, ""}, {-5, ""}})
        EXPECT_EQ(PubPanel::formatCountdown(ms), text);
}

} // namespace
} // namespace brisko::test
