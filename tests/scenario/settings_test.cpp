/*
 * Tests the settings page: sound, web pages, push hours and the change of account. Most tests
 * begin with openSettings(), then tap and compare the screen with the messages sent and with what
 * CookieManager has stored. The stored values matter because some changes are written only on
 * leaving the page or after the server has agreed. Replies about the push hours are pushed by
 * reportPushSetting(), without a request from the client.
 */
#include "components/browser/InnerBrowserView.h"
#include "framework/managers/CookieManager.h"
#include "framework/ui/controls/BitmapImage.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/ids/StoreKeyType.h"
#include "net/PlayerMessages.h"
#include "tests/scenario/Scenario.h"

namespace brisko::test {
namespace {

class Settings : public Scenario {
protected:
    void openSettings() {
        enterWorld();
        tap("设置");
    }

    static void switchTo(const QString& name, const QString& password) {
        fill("changeIDview > nameInput", name);
        fill("changeIDview > passInput", password);
        // Waits longer than usual, since the server has to answer the sign-in.
        tap("okbt", 2 * PAUSE);
    }

    // A missing key reads as an empty object, so a test can check isEmpty() or look up a field
    // without asking first whether anything is stored.
    static QJsonObject stored(const QString& key) { return CookieManager::find(key).value_or(QJsonObject()); }

    void reportPushSetting(int enabled, int start, int end) {
        fromServer([=](sandbox::Call& call) { call.send(GC_PUSH_NOTITFICATION_SETTING, enabled, start, end); });
    }

    // The label in the hours dialog. The settings page has another of the same name, found as push
    // > busyTime.
    const QString hours = "setBusyTime > busyTime";
};

TEST_F(Settings, ASoundSwitchActsAtOnceAndIsSavedOnLeaving) {
    openSettings();
    tap("closemusic");
    tap("closesound");
    tap("opensound");
    shot("settings");
    // The buttons name what a tap will do: openmusic is shown because the music is now off.
    EXPECT_TRUE(shows("openmusic") && !shows("closemusic") && shows("closesound") && !shows("opensound"));
    EXPECT_TRUE(stored(StoreKeyType::IOS_GAME_SOUND).isEmpty());
    goHome();
    // The stored flags mean silence: "1" for the music that was switched off, "0" for the effects
    // that were switched on again.
    EXPECT_EQ(stored(StoreKeyType::IOS_GAME_SOUND), (QJsonObject{{"bgsound", "1"}, {"effectsound", "0"}}));
}

TEST_F(Settings, TheSiteAndTheForumOpenInTheBrowser) {
    openSettings();
    // Only the first entry spells out the tuple. The type deduced from it serves the second one
    // too.
    for (const auto& [button, page, title] :
         {std::tuple("webbt", "/pages/site.html", "官网"), {"forumbt", "/pages/forum.html", "论坛"}}) {
        tap(button);
        EXPECT_TRUE(server.journal().paths.contains(page));
        EXPECT_TRUE(find<InnerBrowserView>("InnerBrowserView").title->source().text().contains(title));
        tap("closeBrowser");
    }
}

TEST_F(Settings, UnderStoreReviewThePagesAreGoneAndTheRowsCloseUp) {
    // Set before the world is entered, so that the page is already built under review.
    server.edit([](sandbox::World& world) { world.switches.versionsInReview = "1.0.1"; });
    openSettings();
    shot("settings-review");
    EXPECT_FALSE(shows("webbt") || shows("forumbt"));
    EXPECT_LT(find("weiboList").y() - find("push").y(), 168);
}

TEST_F(Settings, ThePushHoursNeverMeetAndTravelOnlyWithTheSwitch) {
    openSettings();
    EXPECT_EQ(textOf("push > busyTime"), "0:00 ~ 8:00");
    tap("pushbt");
    shot("push-hours");
    EXPECT_EQ(sent(CG_PUSH_NOTITFICATION_SETTING_VIEW).size(), 1u) << "once more, after the query at sign-in";

    // Start, end, arrow and the window expected after one tap. Up takes an hour off and Down adds
    // one, so startUp turns 12 into 11 and endDown turns 13 into 14. A tap changes nothing if
    // start and end would meet, as with 12 to 13, or if an hour would leave the range 0 to 24.
    const std::tuple<int, int, const char*, const char*> moves[] = {
        {12, 13, "startDown", "12:00 ~ 13:00"}, {12, 13, "endUp", "12:00 ~ 13:00"},
        {12, 13, "startUp", "11:00 ~ 13:00"},   {12, 13, "endDown", "12:00 ~ 14:00"},
        {0, 24, "startUp", "0:00 ~ 24:00"},     {0, 24, "endDown", "0:00 ~ 24:00"},
        {0, 24, "endUp", "0:00 ~ 23:00"},       {0, 24, "startDown", "1:00 ~ 24:00"}};
    for (const auto& [start, end, arrow, window] : moves) {
        // Puts the window back for each case, so no case depends on the one before. The last
        // leaves 1 to 24, which the switch sends below.
        reportPushSetting(0, start, end);
        tap(arrow, 100);
        EXPECT_EQ(textOf(hours), window) << arrow;
    }
    // Eight taps on the arrows have sent nothing. The hours go out with the switch alone.
    EXPECT_TRUE(sent(CG_PUSH_NOTITFICATION_SETTING).empty());

    tap("openButton");
    EXPECT_EQ(textOf("openButton"), "已开启");
    EXPECT_EQ(textOf("push > busyTime"), "1:00 ~ 24:00");

    // A window past midnight is shown on the page as reported, yet the next tap on the switch
    // still sends the dialog's 1 and 24.
    reportPushSetting(7, 20, 3);
    EXPECT_EQ(textOf("push > busyTime"), "20:00 ~ 3:00");
    tap("openButton");
    EXPECT_EQ(sent(CG_PUSH_NOTITFICATION_SETTING), (std::vector{std::tuple(1, 1, 24), {0, 1, 24}}));
    EXPECT_EQ(textOf("openButton"), "已关闭");
}

TEST_F(Settings, ComingBackHidesTheHoursButNotTheAccountForm) {
    openSettings();
    for (const char* button : {"pushbt", "changeIDbt"}) {
        tap(button);
        goHome();
        tap("设置");
    }
    EXPECT_TRUE(shows("changeIDview"));
    EXPECT_FALSE(shows("setBusyTime"));
}

TEST_F(Settings, TheAccountFormNeedsBothFieldsAndOpensEmpty) {
    openSettings();
    tap("changeIDbt");
    tap("okbt");
    // The name is checked first and only one complaint appears at a time, so the password is not
    // mentioned yet.
    EXPECT_TRUE(reads("请输入账号！") && !reads("请输入密码！"));
    tap(alert::OK);
    fill("changeIDview > nameInput", "nelson");
    tap("okbt");
    EXPECT_TRUE(reads("请输入密码！"));
    tap(alert::OK);
    tap("cancelbt");
    tap("changeIDbt");
    // Cancelling discards what was typed, so the form comes back without the name.
    EXPECT_FALSE(reads("nelson"));
    tap("returnPlayBtn");
    EXPECT_FALSE(shows("changeIDview"));
    EXPECT_TRUE(sent(CG_CHANGE_PLAYER_LOGIN).empty());
}

TEST_F(Settings, OnlyAnAccountThatTheServerAcceptsIsRemembered) {
    server.addPlayer("nelson", "纳尔逊");
    openSettings();
    tap("changeIDbt");
    switchTo("nelson", "wrong-password");
    shot("account-refused");
    EXPECT_TRUE(shows("changeIDview"));
    // The refused attempt leaves the earlier account in place for the next start.
    EXPECT_EQ(stored(StoreKeyType::IOS_LOGIN_ACCOUNT)["username"], ACCOUNT);

    switchTo("nelson", TestSandbox::password);
    // An accepted switch enters the world anew, so the main layer has to be up before its texts
    // are read.
    waitFor("MainLayer");
    EXPECT_EQ(textOf("roleName"), "纳尔逊");
    EXPECT_EQ(stored(StoreKeyType::IOS_LOGIN_ACCOUNT)["username"], "nelson");
    EXPECT_EQ(IOSAccountModelLocator::getInstance().accountPassword.get(), TestSandbox::password);
    tap("设置");
    EXPECT_FALSE(shows("changeIDview"));
    EXPECT_EQ(textOf("accountTXT"), "当前账号：nelson");
}

TEST_F(Settings, AGuestWhoSwitchesToAnAccountWithoutARoleCreatesOneAndCountsAsBound) {
    server.addPlayer("nelson", "");
    // The last argument stores the account as not bound, which the page then shows as a guest.
    IOSAccountModelLocator::getInstance().setIosAccountCookies(ACCOUNT, TestSandbox::password, false);
    launch();
    wait();
    tap("设置");
    EXPECT_TRUE(textOf("accountTXT").contains("游客"));
    tap("changeIDbt");
    switchTo("nelson", TestSandbox::password);
    fill("nameInput", "纳尔逊");
    tap("sureBtn", 4 * PAUSE);
    EXPECT_TRUE(shows("MainLayer"));
    // Creating the role under the new account has replaced the name and turned the flag to true.
    EXPECT_EQ(stored(StoreKeyType::IOS_LOGIN_ACCOUNT), (QJsonObject{{"username", "nelson"}, {"isBindAccount", true}}));
}

} // namespace
} // namespace brisko::test
