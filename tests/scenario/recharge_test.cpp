/*
 * Tests buying diamonds and packages through the recharge panel of the mall, on devices with and
 * without a store. openPanel() enters the mall and opens the panel, after which a test taps items
 * or has the server push product lists and switch replies. Results are checked on the screen, in
 * the messages sent and, for a purchase, in the role on the server.
 */
#include "model/config/IOSAccountModelLocator.h"
#include "net/GashaponMessages.h"
#include "net/PlayerMessages.h"
#include "tests/scenario/Mall.h"

namespace brisko::test {
namespace {

class Recharge : public MallScenario {
protected:
    void openPanel() {
        enterMall();
        tap("recharge");
    }

    void sendProducts(const QString& json) {
        fromServer([&](sandbox::Call& call) { call.send(GC_APPCHARGE_KINDS, {}, json); });
        wait();
    }

    /// An OK that leaves its alert open fails the test rather than holding it until it times out.
    static void closeAlerts() {
        constexpr int MOST_ALERTS = 10;
        for (int closed = 0; shows(alert::OK); ++closed) {
            ASSERT_LT(closed, MOST_ALERTS) << "an alert does not close";
            tap(alert::OK);
        }
    }
};

TEST_F(Recharge, AProductIsPaidAtTheStoreAndCreditedByTheServer) {
    openPanel();
    shot("recharge");
    EXPECT_EQ(sent(CG_APPCHARGE_KINDS), std::vector{std::tuple(QString("com.vask.game.brisko"))});
    EXPECT_EQ(sent(CG_DIRECT_CHARGE_SWITCH).size(), 1u);
    // Read before the purchase, as the check below compares the gain and not a fixed balance.
    const int diamonds = role().diamond;

    tap("RechargeItemRender#1 > itemBuy", 2000);
    EXPECT_FALSE(shows("rechargePanel"));
    EXPECT_TRUE(reads("购买请求已发出"));
    EXPECT_TRUE(reads("充值成功，获得 330 钻石"));
    EXPECT_EQ(role().diamond, diamonds + 330);
}

TEST_F(Recharge, TheMallsButtonsStayInReachOverThePanel) {
    openPanel();
    shot("recharge-open");
    tap("recharge");
    EXPECT_TRUE(shows("rechargePanel"));
    EXPECT_EQ(sent(CG_APPCHARGE_KINDS).size(), 2u);
    // Tapping the button again asks for the products once more but not for the switch.
    EXPECT_EQ(sent(CG_DIRECT_CHARGE_SWITCH).size(), 1u);

    tap("招募");
    EXPECT_TRUE(shows("rechargePanel")) << "the tab already chosen switches nothing";
    EXPECT_EQ(sent(CG_OPEN_GASHAPON).size(), 1u);
    tap("酒馆");
    EXPECT_FALSE(shows("rechargePanel"));
}

TEST_F(Recharge, APackageCanBeBoughtOnlySoOften) {
    openPanel();
    EXPECT_EQ(textOf("info3"), "仅可购买1次，附赠神枪手夜莺");
    tap("RechargeItemRenderSham > itemBuy", 2000);
    // The alerts of the first purchase have to go before the mall can be tapped again.
    closeAlerts();
    tap("recharge");
    tap("RechargeItemRenderSham > itemBuy", 2000);
    EXPECT_TRUE(reads("当前可购买次数已经耗尽！"));
    // The count stays at 1: the second attempt is turned down before a check is sent.
    EXPECT_EQ(sent(CG_CHARGE_IPAD_CHECK).size(), 1u);
}

TEST_F(Recharge, OnlyWhatTheStoreKnowsIsListedAndByPrice) {
    openPanel();
    // The unknown product is dropped although its price of 6 is the lowest, and C at 12 comes
    // before A at 30. Of "A=1=x" only A and 1 are shown. The entry with nothing but an id must not
    // spoil the list.
    sendProducts(R"([["com.vask.game.brisko.a", "", "", "A=1=x", "", 30], ["unknown", "", "", "B", "", 6],
                     ["com.vask.game.brisko.c", "", "", "C", "", 12], ["com.vask.game.brisko.d"]])");
    const QString listed = textOf("rechargePanel > itemList");
    EXPECT_EQ(listed.simplified(), "购买 C 购买 A 1 购买");

    expectWarning("the product list is malformed");
    for (const char* malformed : {"", "[[", "[7]"}) {
        sendProducts(malformed);
        // A malformed list leaves the previous one standing.
        EXPECT_EQ(textOf("rechargePanel > itemList"), listed) << malformed;
    }
    // Unlike the inputs above, a bare number empties the list.
    sendProducts("7");
    EXPECT_FALSE(shows("RechargeItemRender"));
}

TEST_F(Recharge, ThePaymentPageIsOfferedExceptDuringReview) {
    openPanel();
    tap("otherCharge");
    EXPECT_TRUE(shows("InnerBrowserView"));
    EXPECT_TRUE(server.journal().paths.contains("/pay/display"));

    // Set before the reply is pushed, so that the panel finds it when it handles the switch.
    IOSAccountModelLocator::getInstance().currentClientIsChecking = true;
    fromServer([](sandbox::Call& call) { call.send(GC_DIRECT_CHARGE_SWITCH, 1, ""); });
    EXPECT_FALSE(shows("otherCharge"));
}

TEST_F(Recharge, OnAndroidThePageReplacesThePanelOnceItsAddressIsKnown) {
    deviceKind = DeviceKind::Android;
    enterMall();
    fromServer([](sandbox::Call& call) { call.send(GC_DIRECT_CHARGE_SWITCH, 0, ""); });
    // The reply alone must not open the page. That takes the tap on the button below.
    EXPECT_FALSE(shows("InnerBrowserView"));
    closeAlerts();

    tap("recharge");
    EXPECT_TRUE(shows("InnerBrowserView"));
    EXPECT_FALSE(shows("rechargePanel"));
}

TEST_F(Recharge, WithoutAStoreNoPurchaseIsClaimed) {
    deviceKind = DeviceKind::Desktop;
    openPanel();
    // The query matches this class only, not RechargeItemRenderSham, whose item is still there to
    // be tapped.
    EXPECT_FALSE(shows("RechargeItemRender"));
    tap("RechargeItemRenderSham > itemBuy");
    EXPECT_TRUE(reads("没有应用商店"));
    EXPECT_FALSE(reads("购买请求已发出"));
}

TEST_F(Recharge, ADiamondShortageLeadsHereOnlyWhenThePlayerAgrees) {
    // Done before the mall is entered, so that the very first purchase falls short.
    asPlayer([](sandbox::Call& call) { call.role().diamond = 0; });
    enterMall();
    tap("GashaponItemRender#1 > itemBuy");
    tap(alert::CANCEL);
    EXPECT_TRUE(sent(CG_APPCHARGE_KINDS).empty());

    tap("GashaponItemRender#1 > itemBuy");
    tap(alert::GO_RECHARGE);
    EXPECT_TRUE(shows("RechargeItemRender"));
    EXPECT_EQ(sent(CG_APPCHARGE_KINDS).size(), 1u);
    // This way into the panel asks for the products only, whereas the recharge button also asks
    // for the switch.
    EXPECT_TRUE(sent(CG_DIRECT_CHARGE_SWITCH).empty());
    tap("btnClose1");
    EXPECT_FALSE(shows("rechargePanel"));
}

} // namespace
} // namespace brisko::test
