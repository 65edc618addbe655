/*
 * Feeds server replies to the client's decoders and checks the alerts they raise and what follows
 * once these are answered. receive() encodes a reply and runs its decoder; answer() then finds the
 * open alert on the stage, presses a button and returns what the alert said. The consequences show
 * up as calls on a fake host page, as the current scene or as bus events.
 */
#include "framework/ui/controls/Alert.h"
#include "model/config/GameConfig.h"
#include "model/ids/DisconnectReasonType.h"
#include "model/locale/LocaleManager.h"
#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/time/MainLoop.h"
#include "shell/GameSceneManager.h"
#include "tests/handler/Replies.h"
#include "tests/support/FakePage.h"

namespace brisko {
namespace {

// Searches depth first, the object itself before its children; an empty name matches any. A null
// root gives null, as both casts then yield null.
template <class T>
T* findShown(DisplayObject* root, const QString& name = {}) {
    if (auto* match = dynamic_cast<T*>(root); match && (name.isEmpty() || match->customName() == name))
        return match;
    const auto* parent = dynamic_cast<Sprite*>(root);
    for (int index = 0; parent && index < parent->numChildren(); ++index) {
        if (T* found = findShown<T>(parent->getChildAt(index), name))
            return found;
    }
    return nullptr;
}

class ReplyAlerts : public test::Replies {
protected:
    /// Presses a button of the open alert, and gives the title and the text that it showed.
    static QStringList answer(unsigned flag) {
        MainLoop::advance(100);
        Alert* alert = findShown<Alert>(&Stage::getInstance());
        const auto* button = findShown<Component>(alert, "alert_button_" + QString::number(flag));
        // Covers a missing alert too, since a search below null finds nothing; alert must not be
        // used before this check.
        if (!button)
            throw std::runtime_error("no alert offers that button");
        gestures::tap(button->localToGlobal({20, 20}));
        return {alert->title(), alert->text()};
    }
};

TEST_F(ReplyAlerts, ADisconnectionHasADefaultTextAndOnlyThePlayingTimeLimitHasATitle) {
    receive(GC_NOTIFY_EXCEPTION, DisconnectReasonType::GM_KICK, "");
    EXPECT_EQ(answer(Alert::OK), QStringList({"", tr("common.socketDisconnect")}));
    receive(GC_NOTIFY_EXCEPTION, DisconnectReasonType::WALLOW_KICK, "rest");
    EXPECT_EQ(answer(Alert::OK), QStringList({tr("Wallow.wallowAlertTitle"), "rest"}));
}

TEST_F(ReplyAlerts, AHostPageTakesOverOnlyWithALoginAddressOrOnceTheWorldWasEntered) {
    const test::FakePage& page = test::FakePage::install();
    const auto failAndDisconnect = [this] {
        receive(GC_LOGIN_FAILED, "wrong password");
        answer(Alert::OK);
        receive(GC_NOTIFY_EXCEPTION, DisconnectReasonType::NORMAL, "");
        answer(Alert::OK);
    };
    // Without an address and before the world is entered, neither reply may reach the page.
    GameConfig::login_url.clear();
    failAndDisconnect();
    EXPECT_EQ(page.calls, QStringList());
    EXPECT_EQ(GameSceneManager::currentScenceType(), GameSceneType::LOGIN_SCENE);

    GameConfig::login_url = "http://host/login";
    // Now both conditions hold: the failed login goes to the address and the disconnection reloads
    // the page.
    receive(GC_ENTER_SCENE);
    failAndDisconnect();
    EXPECT_EQ(page.calls, QStringList({"window.location.assign(http://host/login)", "window.location.reload()"}));
}

TEST_F(ReplyAlerts, OnlyASuccessfulBindingLeadsBackToLoginAndOnlyOnceItIsRead) {
    // The listener shares ownership of the vector, so this reference sees events published later.
    const auto& returns = hear(ApplicationCMD::IOS_BACK_LOGIN_SCEEN);
    receive(GC_QUICKER_BAND_RESULT, 0, "taken");
    EXPECT_EQ(answer(Alert::OK).last(), "taken");
    receive(GC_QUICKER_BAND_RESULT, 1, "");
    // The result has arrived but its alert is still open, so nothing may be published yet.
    EXPECT_TRUE(returns.empty());
    answer(Alert::OK);
    EXPECT_EQ(returns.size(), 1u);
}

} // namespace
} // namespace brisko
