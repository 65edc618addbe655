#include "framework/ui/controls/TextInput.h"
#include "model/records/SocialRecords.h"
#include "net/PlayerMessages.h"
#include "net/WeiboMessages.h"
#include "platform/io/Json.h"
#include "platform/web/FetchingPage.h"
#include "tests/scenario/Scenario.h"
#include "view/weibo/AuthWebControl.h"

namespace brisko::test {
namespace {

class Weibo : public Scenario {
protected:
    void openSettings() {
        enterWorld();
        tap("设置");
    }

    static WebView& webView() { return *AuthWebControl::getInstance().m_webView; }

    static void follow(const QString& link) {
        dynamic_cast<FetchingPage&>(*webView().page()).followLink(link);
        wait();
    }

    void bind() {
        tap(row + "bind");
        follow("/weibo/decide?answer=allow");
    }

    template <class Message>
    QJsonObject lastRequest(const Message& message) {
        return Json::parse(std::get<0>(sent(message).at(sent(message).size() - 1))).toObject();
    }

    static QJsonObject request(const QString& cmd, const QString& source, const QString& app) {
        return {{"cmd", cmd}, {"source", source}, {"game_name", "brisko"}, {"game_uid", "8640"}, {"app_name", app}};
    }

    const QString row = "WeiBoBtnItemRender#1 > ";
};

TEST_F(Weibo, BindingSharingAndClaimingBothKindsOfReward) {
    openSettings();
    EXPECT_EQ(lastRequest(CG_WEIBO_LIST), request("weibo_query_user_auth", "", "other"));
    ASSERT_EQ(count("WeiBoBtnItemRender"), 2) << "the list came before the screen was shown";
    EXPECT_FALSE(enabled(row + "share") || enabled(row + "reward") || shows(row + "shares"));

    bind();
    EXPECT_FALSE(webView().onStage());
    const QString source = Json::write(
        QJsonObject{{"code", "code=sample-code&state=1"}, {"redirect_URI", server.host() + "/weibo/callback"}});
    EXPECT_EQ(lastRequest(CG_WEIBO_BIND), request("weibo_auth_code", source, "qq_weibo"));
    EXPECT_TRUE(shows(row + "changeBind") && enabled(row + "share") && !enabled(row + "reward"));

    tap(row + "share");
    shot("weibo-share");
    tap("m_sendBtn");
    EXPECT_TRUE(lastRequest(CG_WEIBO_SEND)["source"].toString().contains(ROLE)) << "the proposal, untouched";
    tap(row + "share");
    tap("m_weiboText");
    EXPECT_EQ(textOf("m_weiboText"), "");
    drive::type("\"起航\"");
    wait();
    EXPECT_EQ(textOf("txtLeavingNum"), "995");
    tap("m_sendBtn");
    EXPECT_EQ(lastRequest(CG_WEIBO_SEND), request("weibo_send_msg", R"({"comment":"\"起航\""})", "qq_weibo"));
    EXPECT_EQ(textOf(row + "shares"), "已分享2次");
    wait(3000);
    shot("weibo-rows");

    tap(row + "reward");
    shot("weibo-card");
    EXPECT_TRUE(shows("rewardPanel > card") && !shows("rewardPanel > item"));
    tap("bt_use");
    tap(row + "reward");
    shot("weibo-item");
    EXPECT_FALSE(shows("rewardPanel > card"));
    EXPECT_EQ(textOf("rewardPanel > itemName"), "补给礼包");
    tap("bt_Close");
    EXPECT_FALSE(enabled(row + "reward"));
}

TEST_F(Weibo, OnlyARealCodeAtTheCallbackBindsAndOnlyOnce) {
    const struct {
        QString link;
        bool staysOpen;
        std::size_t binds;
    } cases[] = {
        {"/pages/site.html?code=X", true, 0},
        {"/pages/site.html?code=X&next=" + server.host() + "/weibo/callback", true, 0},
        {"/weibo/callback", true, 0},
        {"/weibo/callback?error_code=21330", true, 0},
        {"/weibo/decide?answer=deny", false, 0},
        {"/weibo/callback?code=X?code=Y", false, 1},
    };
    openSettings();
    for (const auto& [link, staysOpen, binds] : cases) {
        tap(row + "bind");
        follow(link);
        EXPECT_EQ(webView().onStage(), staysOpen) << link.toStdString();
        EXPECT_EQ(sent(CG_WEIBO_BIND).size(), binds) << link.toStdString();
    }
    follow("/weibo/callback?code=again");
    EXPECT_EQ(sent(CG_WEIBO_BIND).size(), 1u);
    EXPECT_TRUE(lastRequest(CG_WEIBO_BIND)["source"].toString().contains(R"("code":"code=X")"));
}

TEST_F(Weibo, ThePageLeavesTheBottomBarFreeAndGoesWithItsScreen) {
    screenSize = {1280, 1920};
    openSettings();
    tap(row + "bind");
    EXPECT_EQ(webView().viewPort(), QRectF(0, 0, 1280, 1720));
    goHome(0);
    EXPECT_FALSE(webView().onStage());

    wait();
    tap("设置");
    tap(row + "bind");
    ASSERT_TRUE(webView().onStage());
    fromServer([](sandbox::Call& call) { call.send(GC_LOGIN_INVALID); });
    wait();
    EXPECT_FALSE(webView().onStage()) << "it would lie over the login scene for good";
    EXPECT_TRUE(sent(CG_WEIBO_BIND).empty());
}

TEST_F(Weibo, AServiceThatTheSettingsDoNotNameDoesNothingAndALaterVisitForgetsIt) {
    server.replace(CG_WEIBO_LIST, [](sandbox::Call& call) {
        call.send(GC_WEIBO_LIST, {share(WeiboInfoData{"unknown", "<b>报</b>", true, 1, 1})});
    });
    openSettings();
    EXPECT_EQ(textOf("weiboList > name"), "<b>报</b>");
    tap("changeBind");
    tap("weiboList > reward");
    EXPECT_FALSE(webView().onStage());
    EXPECT_TRUE(sent(CG_WEIBO_REWARD).empty());

    server.replace(CG_WEIBO_LIST, [](sandbox::Call&) {});
    goHome();
    tap("设置");
    EXPECT_EQ(count("WeiBoBtnItemRender"), 0);
}

TEST_F(Weibo, ALongPostIsSentUnlessNoMessageCanHoldIt) {
    openSettings();
    bind();
    tap(row + "share");
    tap("m_weiboText");
    find<TextInput>("m_weiboText").setText(QString(22'000, u'船'));
    tap("m_sendBtn");
    EXPECT_TRUE(sent(CG_WEIBO_SEND).empty());
    EXPECT_EQ(find<TextInput>("m_weiboText").text().size(), 22'000);

    find<TextInput>("m_weiboText").setText(QString(1000, u'船'));
    wait();
    EXPECT_EQ(textOf("txtLeavingNum"), "-1");
    tap("m_sendBtn");
    EXPECT_EQ(sent(CG_WEIBO_SEND).size(), 1u);
}

} // namespace
} // namespace brisko::test
