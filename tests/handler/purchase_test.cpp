/*
 * Runs in-app purchases from end to end: the client code talks to a simulated store on one side
 * and to a sandbox server on the other. A purchase yields a receipt, the receipt goes to the
 * server, and the server's verdict both reaches the listeners and lets the transaction be
 * finished. The tests break this chain at different points, then compare three things: the
 * verdicts heard, the diamonds credited and the transactions still unfinished. The fixture has to
 * sign in before it reads the starting balance, as the player does not exist until then.
 */
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "handler/Receivers.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "platform/io/Json.h"
#include "platform/io/Xml.h"
#include "platform/time/MainLoop.h"
#include "services/extensions/ExtensionIDConstants.h"
#include "services/extensions/NativeExtension.h"
#include "services/store/AppPurchaseExtension.h"
#include "services/store/IOSAppPurchaseManager.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/HeldHttp.h"
#include "tests/support/TemporaryDevice.h"
#include "tests/support/sandbox/BareClient.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <gmock/gmock.h>

namespace brisko {
namespace {

using testing::ElementsAre;
namespace Purchases = IOSAppPurchaseManager;

/// A signed-in client on an iPhone, with the simulated store and the sandbox.
class Purchase : public testing::Test, public Object {
protected:
    Purchase() {
        // The placeholder receives the store's error text when a purchase fails.
        LocaleManager::setLang(Xml::parse("<lang><common><purchaseFailedMsg text='failed: {0}'/></common></lang>"));
        signIn();
        // Taken before a purchase is made, so that credited() reports only what the test itself
        // earned.
        startingDiamonds = diamonds();
        EventBus::add(ApplicationCMD::GC_CHARGE_IPAD_CHECK, this, [this](int pass) { verdicts << pass; });
        Purchases::showNotice = {this, [this](const QString& notice) { notices << notice; }};
        Purchases::initAppPurchaseExtension();
    }

    // A throwaway client obtains the session, and its player and key are then written into the
    // header of the real transport. From there on the client code sends as the buyer without a
    // login of its own.
    void signIn() {
        server.addPlayer("buyer", "买家");
        test::BareClient session(server);
        session.signIn("buyer");
        ByteArray header;
        header.writeUTF(session.player);
        header.writeUTF(session.key);

        HTTPService& transport = HTTPService::getInstance();
        transport.setURI(server.gameUrl());
        transport.setHeader(header);
        for (const auto& receiver : makeReceivers())
            transport.registerMessageReciever(*receiver);
    }

    // Settling the loop carries the purchase as far as it can go, so callers can check results
    // straight away.
    void buy(const QString& productId) {
        Purchases::purchase(productId);
        MainLoop::settle();
    }
    /// The native side starts afresh, as it does with the application, at the first product query.
    void restartStore() {
        NativeExtension::registerExtension(ExtensionIDConstants::IAP)->dispose();
        Purchases::getProducts({}, {});
        MainLoop::settle();
    }
    int diamonds() {
        int count = 0;
        // Reads the balance on the server rather than the client's copy, so a credit counts even
        // if its verdict never arrived.
        server.asPlayer("buyer", [&](sandbox::Call& call) { count = call.role().diamond; });
        return count;
    }
    int credited() { return diamonds() - startingDiamonds; }
    static qsizetype unfinished() { return make<AppPurchaseExtension>()->transactions().size(); }

    const test::TemporaryDevice device{DeviceKind::Ios};
    test::TestSandbox server;
    const QString pouch = Descriptor::current().id + ".diamond60";
    int startingDiamonds = 0;
    QList<int> verdicts;
    QStringList notices;
};

TEST_F(Purchase, GoesFromTheServersListThroughTheStoreToDiamonds) {
    QStringList offered;
    EventBus::add(ApplicationCMD::GC_APPCHARGE_KINDS, this, [&](const QString& json) {
        for (const QJsonValue& product : Json::parse(json).toArray())
            offered << product[0].toString();
    });
    PlayerCGMessage::CG_APPCHARGE_KINDS(Descriptor::current().id);
    MainLoop::settle();

    QStringList known;
    // Superseded before the loop runs, so its callback must stay silent.
    Purchases::getProducts({pouch}, [] { ADD_FAILURE() << "a newer query replaces this one"; });
    Purchases::getProducts({}, {});
    MainLoop::settle();
    // The foreign identifier is left out of the answer, which is why the result can equal the
    // server's own list.
    Purchases::getProducts(offered + QStringList{"not.ours"}, {this, [&](const QList<Product>& products) {
                                                                   for (const Product& product : products)
                                                                       known << product.identifier;
                                                               }});
    EXPECT_EQ(known, QStringList{}) << "the store answers between frames";
    MainLoop::settle();
    ASSERT_EQ(known, offered);

    buy(known.at(0));
    EXPECT_THAT(verdicts, ElementsAre(1));
    EXPECT_EQ(credited(), 60);
    EXPECT_EQ(unfinished(), 0);
}

TEST_F(Purchase, SurvivesALostRequest) {
    {
        // Holds the request back so that it can be failed by hand; leaving the block restores the
        // normal network for the restart.
        test::HeldHttp network;
        buy(pouch);
        network.fail(0, 503);
    }
    EXPECT_EQ(unfinished(), 1);

    // The unfinished transaction is reported again, its receipt is sent a second time and the
    // credit arrives now.
    restartStore();
    EXPECT_EQ(credited(), 60);
    EXPECT_EQ(unfinished(), 0);
}

TEST_F(Purchase, IsCreditedOnceWhenOnlyTheVerdictWasLost) {
    HttpRequest request;
    {
        const test::HeldHttp network;
        buy(pouch);
        // Copied because the held network is gone once the block ends.
        request = network.request(0);
    }
    // The server handles the receipt here, but the client under test never hears the answer. Its
    // own second attempt must still get verdict 1, with the balance staying at 60 instead of
    // reaching 120.
    test::BareClient(server).post(sandbox::Server::gamePath, request.body);
    ASSERT_EQ(credited(), 60);

    restartStore();
    EXPECT_THAT(verdicts, ElementsAre(1));
    EXPECT_EQ(credited(), 60);
    EXPECT_EQ(unfinished(), 0);
}

TEST_F(Purchase, IsFinishedOnlyByAVerdictThatNamesIt) {
    // The verdict is positive but names another transaction, so listeners hear it while the
    // buyer's transaction stays open.
    server.replace(CG_CHARGE_IPAD_CHECK,
                   [](sandbox::Call& call) { call.send(GC_CHARGE_IPAD_CHECK, 1, "", "other", ""); });
    buy(pouch);
    EXPECT_THAT(verdicts, ElementsAre(1));
    EXPECT_EQ(unfinished(), 1);
}

TEST_F(Purchase, ThatTheServerOrTheStoreRefusesEndsWithoutCredit) {
    buy(Descriptor::current().id + ".notOnTheServer");
    EXPECT_THAT(verdicts, ElementsAre(0));
    EXPECT_EQ(notices.size(), 0);

    buy("not.in.the.store");
    // Still the single 0 from the first purchase: a refusal by the store gives a notice and no
    // verdict.
    EXPECT_THAT(verdicts, ElementsAre(0));
    EXPECT_EQ(notices.size(), 1);
    EXPECT_EQ(credited(), 0);
    EXPECT_EQ(unfinished(), 0);
}

TEST_F(Purchase, EachTransactionOfAnUpdateIsSettledByItsState) {
    const auto store = make<test::FakeExtension>();
    QStringList chat;
    EventBus::add(ApplicationCMD::CHAT, this, [&](int, const QString&, const QString& text) { chat << text; });
    // The server stays silent, so a receipt that was sent gets no verdict and its transaction is
    // not finished.
    server.replace(CG_CHARGE_IPAD_CHECK, [](sandbox::Call&) {});
    Purchases::restore();

    // This document is cut off before its root closes, and nothing in it takes effect.
    store->report("updatedTransactions", "<cut><transaction><state>1</state></transaction>");
    // One receipt of the five transactions is sent, that of the entry with state 3.7 and an og
    // element. The 50,000 characters would grow to 66,668 in base64, more than a 16-bit string
    // length can express, and that receipt is not sent.
    store->report("updatedTransactions", R"(<list>
        <transaction><state>pending</state><receipt>no</receipt></transaction>
        <transaction><state>3</state><receipt>no</receipt></transaction>
        <transaction><state>3.7</state><receipt>yesŁ</receipt><og><state>2</state></og></transaction>
        <transaction><state>1</state><receipt>)" +
                                             QString(50'000, 'x') + R"(</receipt></transaction>
        <transaction><state>2</state><id>(null)</id><error>&lt;b&gt;{0}</error></transaction></list>)");
    MainLoop::settle();

    // Characters are reduced to their low byte before encoding: Ł is U+0141, which leaves 0x41,
    // the letter A.
    EXPECT_THAT(server.received(CG_CHARGE_IPAD_CHECK), ElementsAre(std::tuple(QString(QByteArray("yesA").toBase64()))));
    // The error is escaped for markup, and a placeholder inside it is left as it stands.
    EXPECT_EQ(notices, QStringList{"<font color='#ff0000' size='20'>failed: &lt;b&gt;{0}</font>"});
    EXPECT_EQ(chat, notices);
    EXPECT_EQ(store->calls["finish"], QList<QVariantList>{QVariantList{QVariant()}});
}

} // namespace
} // namespace brisko
