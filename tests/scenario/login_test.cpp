/*
 * Plays the ways into the game from a fresh launch: quick accounts, accounts typed by hand,
 * registration and a saved account, and the ways back out of the world. Whatever shapes the start,
 * such as the device, replaced replies or files and the closed notice, is set before the launch.
 * The checks compare what the player sees with the messages and paths that the server's journal
 * holds, often to show that nothing was sent too early.
 */
#include "components/Theme.h"
#include "framework/load/ResourceArtLibrary.h"
#include "framework/managers/CookieManager.h"
#include "model/ids/StoreKeyType.h"
#include "model/records/PlayerRecords.h"
#include "net/PlayerMessages.h"
#include "platform/input/Gestures.h"
#include "sandbox/base/World.h"
#include "shell/GameSceneManager.h"
#include "tests/scenario/Scenario.h"
#include "tests/scenario/SignIn.h"
#include "tests/support/HeldHttp.h"
#include "view/login/IOSPlatformPanel.h"

namespace brisko::test {
namespace {

class Login : public Scenario {
protected:
    // createRoleByHand sends whatever name the field holds, so a random name can be tried by
    // calling it alone.
    void createRole(const QString& name) {
        fill("nameInput", name);
        createRoleByHand();
    }
};

// What a device is, followed by what the server should see from it: the settings file it fetches
// and how the type sent with a quick account begins.
struct Device {
    DeviceKind kind;
    QSize screen;
    const char* settingsPath;
    const char* typePrefix;
};

class NewcomerOn : public Login, public testing::WithParamInterface<Device> {};

TEST_P(NewcomerOn, GetsAQuickAccountAndNamesARole) {
    // Both must be set before launch(), which starts the client on them.
    deviceKind = GetParam().kind;
    screenSize = GetParam().screen;
    // The three heights differ, so the pictures of one device do not replace those of another.
    const QString size = QString("-%1").arg(screenSize.height());
    launch();
    shot("login-quick" + size);
    EXPECT_TRUE(server.journal().paths.contains(GetParam().settingsPath));

    signInQuickly();
    EXPECT_TRUE(std::get<0>(sent(CG_GET_UNUSED_QUICKER).at(0)).startsWith(GetParam().typePrefix));
    EXPECT_EQ(sent(CG_QUICKER_CREATE).size(), 1u);
    EXPECT_FALSE(textOf("name4").isEmpty());

    tap("sureBtn");
    EXPECT_TRUE(reads("请输入角色昵称"));
    shot("login-alert" + size);
    tap(alert::OK);
    // This name is taken, so the role scene stays open with the reason, and the random name below
    // has to differ from it.
    createRole(ROLE);
    EXPECT_EQ(textOf("failText"), "这个名字已经有人用了");
    shot("login-role" + size);

    tap("randomName");
    createRoleByHand();
    EXPECT_NE(std::get<0>(sent(CG_CREATE_ROLE_SPREAD).back()), ROLE);
    EXPECT_TRUE(shows("GameworldScene"));
    EXPECT_FALSE(shows("CreateRoleScene"));
    EXPECT_EQ(sent(CG_ENTER_SCENE).size(), 1u);
    // A quick account is remembered as not yet bound.
    EXPECT_EQ(CookieManager::find(StoreKeyType::IOS_LOGIN_ACCOUNT)->value("isBindAccount"), false);
}

// The desktop mixes the other two: it reads the settings of iOS but sends a type that begins as on
// Android.
INSTANTIATE_TEST_SUITE_P(
    Devices, NewcomerOn,
    testing::Values(Device{DeviceKind::Desktop, {640, 960}, "/ios/kivara/settings.xml", "android@@"},
                    Device{DeviceKind::Ios, {640, 1136}, "/ios/kivara/settings.xml", "i"},
                    Device{DeviceKind::Android, {768, 1024}, "/android/kivara/settings.xml", "android@@"}));

TEST_F(Login, AnAccountNeedsBothFieldsAndTheRightPassword) {
    launch();
    tap("accountViewBtn");
    tap("loginBtn");
    EXPECT_TRUE(reads("请输入账号"));
    tap(alert::OK);
    EXPECT_TRUE(sent(CG_PUBLIC_PLAYER_LOGIN).empty());

    signInByHand(2 * PAUSE, "not-the-password");
    EXPECT_TRUE(reads("账号或密码不正确"));
    // The refusal must not spell out what was typed as the password.
    EXPECT_FALSE(reads("not-the-password"));
    // The alert has to wait for the player, so it must still be there to tap after four seconds.
    wait(4000);
    tap(alert::OK);
    shot("login-account");

    fill("passInput", TestSandbox::password);
    // The Return key in the password field signs in without a tap on the button.
    gestures::key(Qt::Key_Return);
    wait(2 * PAUSE);
    EXPECT_TRUE(shows("GameworldScene"));
    EXPECT_FALSE(shows("LoginScene"));
    EXPECT_FALSE(shows("BusyIndicator"));
}

TEST_F(Login, RegistrationChecksEachFieldAndSignsIn) {
    launch();
    tap("注册账号", 2 * PAUSE);
    fill("emailTxt", ACCOUNT);
    // Moving on to the next field is enough to have the account name checked; nothing has been
    // submitted yet.
    tap("passwordTxt");
    EXPECT_TRUE(reads("已被注册"));
    tap(alert::OK);

    // These characters have a meaning of their own in addresses and forms. The password must still
    // arrive unchanged in the login message below.
    const QString password = "a&b#c+d%e";
    fill("emailTxt", "nelson");
    fill("passwordTxt", password);
    fill("repasswordTxt", "different");
    tap("submitBtn");
    EXPECT_EQ(textOf("errorHintLabel"), "两次输入的密码不一致");
    tap(alert::OK);
    shot("login-register");

    fill("repasswordTxt", password);
    tap("submitBtn");
    EXPECT_TRUE(reads("同意用户协议。"));
    tap(alert::OK);
    // Neither the differing passwords nor the missing consent may let a registration out.
    EXPECT_FALSE(server.journal().paths.contains("/account/register"));

    tap("agreenProtocl");
    tap("submitBtn", 2 * PAUSE);
    EXPECT_EQ(std::get<1>(sent(CG_PUBLIC_PLAYER_LOGIN).at(0)), password);
    EXPECT_TRUE(shows("CreateRoleScene"));
}

TEST_F(Login, AQuickAccountThatTheOperatorDidNotPlainlyRegisterIsNotCreated) {
    // Holds back just the registration, so that the test can answer it by hand. It has to be there
    // before the request is made.
    HeldHttp operatorService([](const HttpRequest& request) { return request.url.contains("/account/register"); });
    launch();
    tap("quickLoginBtn");
    ASSERT_EQ(operatorService.count(), 1u);
    // The result says true while an error text is given. Such a mixed answer counts as a refusal,
    // and its text is shown.
    operatorService.answer(0, R"(callback({"result":true,"error_info":"该账号暂不能注册"}))");
    wait();
    EXPECT_TRUE(reads("该账号暂不能注册"));
    shot("login-quick-refused");
    EXPECT_TRUE(sent(CG_QUICKER_CREATE).empty());
}

TEST_F(Login, LeavingTheRegistrationInTheMiddleOfAFieldLeavesNoMark) {
    launch();
    tap("注册账号", 2 * PAUSE);
    fill("emailTxt", "nelson");
    tap("returnPlayBtn", 2 * PAUSE);
    tap("注册账号", 2 * PAUSE);
    // The check of the half-finished field must leave neither its mark nor its hint on the scene
    // when it is opened again.
    EXPECT_TRUE(find("emailResult").shownBounds().isEmpty());
    EXPECT_EQ(textOf("errorHintLabel"), "");
}

TEST_F(Login, ASwipeLeadsBackAndOverlappingSlidesLeaveOneScene) {
    launch();
    // The short wait lets the swipe begin soon after the tap, so that the slide back can meet the
    // slide in. The scene that remains must come to rest at 0.
    tap("注册账号", 300);
    gestures::drag({200, 880}, {500, 880}, 100);
    wait(2 * PAUSE);
    EXPECT_FALSE(shows("IOSRegisterScene"));
    EXPECT_EQ(find("LoginScene").x(), 0);
}

TEST_F(Login, TheTickerShowsOtherPlayersNamesAsTheyAreWritten) {
    server.replace(CG_FAKE_LOGIN, [](sandbox::Call& call) {
        call.send(GC_FAKE_LOGIN, {share(FakeNameTemplateData{.roleName = "<b>海</b>&"})});
    });
    launch();
    signInQuickly();
    // The markup must appear as characters. Just the beginning is compared, as more text may
    // follow the name.
    EXPECT_TRUE(textOf("name4").startsWith("<b>海</b>&"));
}

TEST_F(Login, ASavedAccountGoesStraightIn) {
    enterWorld();
    EXPECT_FALSE(shows("LoginScene"));
    EXPECT_FALSE(shows("LoadingScene"));
}

TEST_F(Login, AfterAnInvalidLoginTheWorldIsEnteredAgainWithItsPicturesAndTips) {
    enterWorld();
    // Not of the libraries that are always kept.
    const BitmapImage* picture = find<Group>("GameworldScene").add(Theme::picture("Art('taskAssets/reel/case.png')"));
    wait();
    fromServer([](sandbox::Call& call) { call.send(GC_LOGIN_INVALID); });
    fromServer([](sandbox::Call& call) { call.tip("请重新登录"); });
    EXPECT_EQ(textOf("globalTips"), "请重新登录");
    // Leaving the world frees the picture's pixels but keeps the picture itself, which is why the
    // pointer can be used again after the second login.
    EXPECT_FALSE(picture->bitmapData());

    signInByHand(2 * PAUSE);
    EXPECT_TRUE(picture->bitmapData());
    fromServer([](sandbox::Call& call) { call.tip("欢迎回来"); });
    // Tips have two places: globalTips while the login is shown, groupTips inside the world.
    EXPECT_EQ(textOf("groupTips"), "欢迎回来");
    EXPECT_EQ(sent(CG_ENTER_SCENE).size(), 1u);
    shot("login-tip");
    wait(3100);
    EXPECT_FALSE(shows("groupTips"));
}

TEST_F(Login, TheWorldsLaterLibrariesArriveWithoutTakingThePlayerBackIntoIt) {
    launch();
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_LOADING_SCENE);
    // These two set the stage: the world is already shown while one of its libraries has yet to
    // arrive. Otherwise the rest would prove nothing.
    ASSERT_EQ(GameSceneManager::shownSceneType(), GameSceneType::GAMEWORLD_SCENE);
    ASSERT_FALSE(ResourceArtLibrary::hasLibrary("friendAssets"));
    // Sent back, as by a lost session, before they have been read.
    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
    wait();
    EXPECT_TRUE(ResourceArtLibrary::hasLibrary("friendAssets"));
    EXPECT_TRUE(shows("LoginScene"));
    EXPECT_FALSE(shows("GameworldScene"));
}

TEST_F(Login, TheLoginIsSentEvenWhenThePlatformFileIsDamaged) {
    expectWarning("platform.xml");
    // A tag that is never closed cannot be read as XML. The player gets an alert, but the login
    // must go out all the same, and once.
    server.edit([](sandbox::World& world) { world.switches.replacedPaths["/ios/kivara/platform.xml"] = "<platform"; });
    launch();
    signInByHand(2 * PAUSE);
    EXPECT_TRUE(shows("Alert"));
    EXPECT_EQ(sent(CG_PUBLIC_PLAYER_LOGIN).size(), 1u);
}

TEST_F(Login, ClosedServersAreAnnouncedAndNothingIsSent) {
    server.edit([](sandbox::World& world) { world.switches.closedNotice = "停服维护中"; });
    launch();
    // The notice already shows at the launch. It is closed here so that the one read below comes
    // from the button.
    tap(alert::OK);
    tap("quickLoginBtn");
    EXPECT_TRUE(reads("停服维护中"));
    EXPECT_TRUE(server.journal().messages.empty());
}

TEST_F(Login, AnotherServicesPageCanBeClosedAgain) {
    launch();
    tap("services > ImageItemRender");
    EXPECT_TRUE(server.journal().paths.contains("/pages/lighthouse.html"));
    shot("login-service");
    tap("button_close_panel");
    tap("accountViewBtn");
    EXPECT_TRUE(shows("loginBtn"));
}

TEST(IOSPlatformPanel, FindsTheTokenInAnAddress) {
    // The value runs up to the next ampersand and may hold an equals sign itself. A longer name
    // such as cookies is no match.
    EXPECT_EQ(IOSPlatformPanel::tokenIn("http://a/?x=1&cookie=k=v&y=2"), "k=v");
    EXPECT_EQ(IOSPlatformPanel::tokenIn("http://a/?cookies"), std::nullopt);
}

TEST_F(Login, ASlowReplyShowsTheSpinnerForFourSecondsAtMost) {
    constexpr Milliseconds PATIENCE = 1000, LONGEST_SHOWING = 4000, A_MOMENT = 100;
    enterWorld();
    // Made after the world is entered, so that the entry gets its replies and the request below
    // does not.
    const HeldHttp lost;
    CG_UP_LEVEL();
    wait(PATIENCE - A_MOMENT);
    EXPECT_FALSE(shows("BusyIndicator"));
    // The times add up to 900 ms without a spinner, 1,100 ms with it, and 5,100 ms when it is gone
    // again, just past 1,000 + 4,000.
    wait(2 * A_MOMENT);
    EXPECT_TRUE(shows("BusyIndicator"));
    wait(LONGEST_SHOWING);
    EXPECT_FALSE(shows("BusyIndicator"));
}

} // namespace
} // namespace brisko::test
