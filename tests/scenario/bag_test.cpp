/*
 * Checks the bag screen against the sandbox server: using, buying and restoring items, prices, the
 * detail box and the layout of long texts. A test sets up the role first where it needs special
 * figures, then opens the bag, taps a row or the detail, and reads counts and prices back from the
 * widgets. Item lists and updates pushed by the server must change the open screen as well.
 */
#include "framework/ui/controls/Alert.h"
#include "model/records/ShopRecords.h"
#include "net/CommonMessages.h"
#include "net/GamefuncMessages.h"
#include "net/ItemMessages.h"
#include "sandbox/bag.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

constexpr int RUM = 101;
constexpr int TICKET = 110;

class Bag : public Scenario {
protected:
    void openBag() {
        enterWorld();
        tap("背包");
    }

    // Ends with the child separator, so the name of a widget in the first row can be appended
    // directly.
    const QString rum = "BagItemRender#0 > ";
};

TEST_F(Bag, AStaminaItemIsUsableOnlyWhileStaminaIsNotFull) {
    // With one point missing, a single item fills the bar: the count goes from 5 to 4 and the
    // button turns off although items are left.
    asPlayer([](sandbox::Call& call) { call.role().vim -= 1; });
    openBag();
    shot("bag");
    EXPECT_EQ(sent(CG_CLICK_FUNC).size(), 2u) << "the router and the screen each ask";
    EXPECT_EQ(textOf(rum + "itemNum"), "5");

    tap(rum + "itemUse");
    EXPECT_EQ(sent(CG_USE_ITEM), std::vector{std::tuple(RUM)});
    EXPECT_EQ(textOf(rum + "itemNum"), "4");
    EXPECT_FALSE(enabled(rum + "itemUse"));

    tap(rum + "itemIcon");
    shot("bag-detail");
    expectDialogTitle("itemDetail", "itemName");
    EXPECT_FALSE(enabled("bt_use"));
}

TEST_F(Bag, RestoringStopsAtTheMaximum) {
    asPlayer([](sandbox::Call& call) {
        // The gaps are only 2 and 1, so an item that restores more than its gap has to be cut off
        // at the maximum.
        call.role().vim = call.role().maxVim - 2;
        call.role().kill = call.role().maxKill - 1;
    });
    openBag();
    tap(rum + "itemUse");
    tap("BagItemRender#2 > itemUse");
    shot("bag-restored");
    EXPECT_EQ(textOf("PlayerInfoFace > vim"), "120/120");
    EXPECT_EQ(textOf("PlayerInfoFace > kill"), "10/10");
}

TEST_F(Bag, TheBagQuotesAndChargesWhatTheMallAsks) {
    enterWorld();
    tap("商城");
    tap("道具");
    const int offers = count("MallItemRender");
    std::map<QString, QString> mallPrices;
    for (int row = 0; row < offers; ++row) {
        const QString offer = QString("MallItemRender#%1 > ").arg(row);
        // Keyed by name, since the mall and the bag need not list their items in the same order.
        mallPrices[textOf(offer + "mallItemName")] = textOf(offer + "mallItemCurrPrice");
    }
    goHome();
    tap("背包");
    shot("bag-prices");
    std::map<QString, QString> bagPrices;
    for (int row = 0; row < count("BagItemRender"); ++row) {
        const QString item = QString("BagItemRender#%1 > ").arg(row);
        // Rows without a buy button have no price to compare. Comparing whole maps also catches an
        // item that only one of the two screens sells.
        if (shows(item + "itemBuy"))
            bagPrices[textOf(item + "itemName")] = textOf(item + "itemPrice");
    }
    EXPECT_EQ(bagPrices, mallPrices);
    EXPECT_EQ(bagPrices["朗姆酒"], "10");

    int diamonds = 0;
    // The balance is read just before buying, so the test depends on the price of 10 and not on
    // what a role starts with.
    asPlayer([&](sandbox::Call& call) { diamonds = call.role().diamond; });
    tap(rum + "itemBuy");
    tap(alert::BUY);
    asPlayer([&](sandbox::Call& call) { EXPECT_EQ(call.role().diamond, diamonds - 10); });
}

TEST_F(Bag, ARowAsksBeforeBuyingAndTheDetailDoesNot) {
    openBag();
    tap(rum + "itemBuy");
    tap(alert::THINK_AGAIN);
    EXPECT_TRUE(sent(CG_BUY_ITEM).empty());
    tap(rum + "itemBuy");
    tap(alert::BUY);
    EXPECT_EQ(textOf(rum + "itemNum"), "6");

    tap(rum + "itemIcon");
    tap("bt_buy");
    // The detail buys at the first tap and closes itself; the row behind it already shows the new
    // count.
    EXPECT_FALSE(shows("itemDetail"));
    EXPECT_EQ(textOf(rum + "itemNum"), "7");
}

TEST_F(Bag, AShortageOfDiamondsBuysNothing) {
    asPlayer([](sandbox::Call& call) { call.role().diamond = 0; });
    openBag();
    tap(rum + "itemIcon");
    tap("bt_buy");
    EXPECT_TRUE(shows(alert::GO_RECHARGE));
    EXPECT_EQ(textOf(rum + "itemNum"), "5");
}

TEST_F(Bag, AShortageOfGoldLeadsHereOnlyWhenThePlayerAgrees) {
    enterWorld();
    // Cancelling comes first, because agreeing leaves the world for the bag and the second message
    // must still find the player outside it.
    for (const unsigned button : {Alert::CANCEL, Alert::CHANGEMONEY}) {
        fromServer([](sandbox::Call& call) { call.send(GC_GOLD_NOT_ENOUGTH); });
        tap("alert_button_" + QString::number(button));
        EXPECT_EQ(shows("ItemLayer"), button == Alert::CHANGEMONEY);
    }
}

TEST_F(Bag, AnItemThatIsNeitherUsedNorSoldKeepsItsRowAtZero) {
    asPlayer([](sandbox::Call& call) { giveItem(call, TICKET); });
    openBag();
    const QString ticket = "BagItemRender#9";
    tap(ticket + " > itemIcon");
    EXPECT_EQ(textOf("itemPriceDesc"), "非卖品");
    EXPECT_FALSE(shows("bt_use") || shows("bt_buy"));
    tap("bt_Close");

    // A count of zero takes away only the number; the row and its name stay.
    fromServer([](sandbox::Call& call) { call.send(GC_UPDATE_ITEM, TICKET, 0); });
    EXPECT_EQ(textOf(ticket + " > itemName"), "招募券");
    EXPECT_FALSE(shows(ticket + " > itemNum"));
}

TEST_F(Bag, ALongDescriptionIsShownWholeAndANewListClosesTheDetail) {
    const auto sendItem = [this](int descriptionLength) {
        const auto item = share(BagItemInfo{.bagItemID = RUM,
                                            .itemName = "酒",
                                            .itemDesc = QString(descriptionLength, u'酒'),
                                            .itemIcon = "102",
                                            .bigItemIcon = "101",
                                            .ifCanBuy = 1,
                                            .sellCurrencyId = 1});
        // The same item is sent twice, so that a second row exists whose top can be measured
        // against the long text of the first.
        fromServer([&](sandbox::Call& call) { call.send(GC_BAG_ITEM_LIST, {item, item}); });
        wait();
    };
    openBag();
    // Measured before any long text arrives, to prove later that a short list shrinks the rows
    // again.
    const double usualHeight = find("BagItemRender").height();
    sendItem(70);
    shot("bag-long");
    const QRectF text = find(rum + "itemDescription").shownBounds();
    EXPECT_GT(text.height(), 120);
    // The text may reach down beside the price, but not past its middle.
    EXPECT_LE(text.bottom(), find(rum + "itemPrice").shownBounds().center().y());
    EXPECT_GT(find("BagItemRender#1").shownBounds().top(), text.bottom());

    tap(rum + "itemIcon");
    shot("bag-buy-only");
    // With itemIcon 102 and bigItemIcon 101, the detail is expected to show picture 102.
    EXPECT_TRUE(sourceOf("itemDetail > bg").endsWith("big/102.jpg"));
    sendItem(5);
    EXPECT_FALSE(shows("itemDetail"));
    EXPECT_EQ(find("BagItemRender").height(), usualHeight);

    fromServer([](sandbox::Call& call) { call.send(GC_BAG_ITEM_LIST, {}); });
    EXPECT_TRUE(shows("empty"));
}

} // namespace
} // namespace brisko::test
