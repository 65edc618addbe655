/*
 * Launches the client under altered conditions and checks which scene, alert or request comes out
 * of it: updates, damaged files, lost answers, other devices and screen sizes. Conditions such as
 * server switches, bundle files, saved accounts and held requests have to be in place before
 * launch() or enterWorld(), because startup reads them on its way. Afterwards the tests look at
 * the screen, at the sandbox server's journal of requested paths, or at shared objects such as the
 * account model and Lifecycle.
 */
#include "framework/load/ResourceMode.h"
#include "model/config/IOSAccountModelLocator.h"
#include "net/PlayerMessages.h"
#include "platform/device/Lifecycle.h"
#include "platform/input/Gestures.h"
#include "platform/io/File.h"
#include "platform/io/Folders.h"
#include "sandbox/base/World.h"
#include "shell/AppLoader.h"
#include "tests/scenario/Scenario.h"
#include "tests/support/HeldHttp.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

namespace brisko::test {
namespace {

using Startup = Scenario;

TEST_F(Startup, AnOptionalUpdateCanBeDeclined) {
    server.edit([](sandbox::World& world) { world.switches.clientVersion = "1.0.10"; });
    launch();
    shot("startup-update");
    EXPECT_FALSE(shows("LoginScene"));
    tap(alert::CANCEL);
    EXPECT_TRUE(shows("LoginScene"));
}

// With mustUpdate set the alert has no cancel button, and confirming it opens the update page
// while the client stays on the loading scene.
TEST_F(Startup, ADemandedUpdateOnlyLeadsToItsPage) {
    server.edit([](sandbox::World& world) {
        world.switches.clientVersion = "2.0.0";
        world.switches.mustUpdate = true;
    });
    launch();
    EXPECT_FALSE(shows(alert::CANCEL));
    tap(alert::OK);
    shot("startup-loading");
    EXPECT_EQ(device.openedLinks, QStringList{server.host() + "/pages/update.html"});
    EXPECT_TRUE(shows("LoadingScene"));
}

TEST_F(Startup, DamagedSettingsAreFetchedFromTheFallback) {
    // The settings are cut off in the middle of a tag, so they arrive but cannot be parsed. The
    // player must reach the login scene without seeing an alert.
    server.edit([](sandbox::World& world) { world.switches.replacedPaths["/ios/kivara/settings.xml"] = "<setting"; });
    launch();
    EXPECT_TRUE(shows("LoginScene"));
    EXPECT_FALSE(shows("Alert"));
}

TEST_F(Startup, WithoutALanguageTableTheAlertIsStillReadable) {
    // A warning fails the scenario, so the one this broken table causes has to be announced
    // beforehand.
    expectWarning("lang.xml");
    changeBundle("update/i18n/zh_CN/lang.xml", "<lang><cut");
    launch();
    EXPECT_TRUE(reads("游戏文件缺失或已损坏"));
    // The button's text must not depend on the language table, which is unreadable here.
    EXPECT_FALSE(textOf(alert::OK).isEmpty());
}

TEST_F(Startup, AVersionUnderReviewUsesTheReviewServerAndFile) {
    server.edit([](sandbox::World& world) { world.switches.versionsInReview = "1.0.1"; });
    launch();
    tap("quickLoginBtn");
    const QStringList paths = server.journal().paths;
    EXPECT_TRUE(paths.contains("/ios/kivara/platformCheck.xml"));
    EXPECT_TRUE(paths.contains(sandbox::Server::reviewGamePath));
    EXPECT_FALSE(paths.contains(sandbox::Server::gamePath));
}

TEST_F(Startup, AScrambledBundleShowsTheSameGame) {
    changeBundle("resource/encrypt.txt", std::nullopt); // For a copy without the executable.
    Folders folders = Folders::current();
    // The exchange puts the new folder in place and hands back the old one, so the packer reads
    // from plain and writes to the scrambled copy. The folders are installed once the packer has
    // succeeded; until then the copy is not there to run from.
    const QString plain = std::exchange(folders.application, device.path() + "/scrambled");
    const QString packer = QCoreApplication::applicationDirPath() + "/brisko-pack";
    ASSERT_EQ(QProcess::execute(packer, {"scramble", plain, folders.application}), 0);
    Folders::install(folders);

    // A picture that cannot be descrambled is a warning, which fails the scenario.
    enterWorld();
    EXPECT_EQ(ResourceMode::mode, ResourceMode::ENCRYPT);
    shot("scrambled-home");
    for (const char* screen : {"背包", "卡牌", "好友", "灯塔", "mainFunc > 任务", "mainFunc > 商城"}) {
        tap(screen, 2 * PAUSE);
        goHome();
    }
    fromServer([](sandbox::Call& call) { call.send(GC_LOGIN_INVALID); });
    shot("scrambled-login");
    // A path with /resource/ in the journal would mean that an asset was requested from the server
    // instead of being read from the scrambled bundle.
    EXPECT_EQ(server.journal().paths.filter("/resource/"), QStringList());
}

TEST_F(Startup, AnAutomaticLoginThatGetsNoAnswerEndsAtTheLoginScene) {
    // Holds back the answer to the game's login path. It has to exist before launch(), since the
    // saved account logs in without a tap.
    const HeldHttp lost([](const HttpRequest& request) { return request.url.endsWith(sandbox::Server::gamePath); });
    IOSAccountModelLocator::getInstance().setIosAccountCookies(ACCOUNT, TestSandbox::password, true);
    launch();
    EXPECT_TRUE(shows("LoadingScene"));
    waitFor("loginBtn");
    // The login is given up after a single request and not repeated.
    EXPECT_EQ(lost.count(), 1u);
}

TEST_F(Startup, AnEntryIntoTheWorldThatGetsNoAnswerEndsAtTheLoginScene) {
    // The empty handler swallows the request, so the client has to notice by itself that no answer
    // is coming.
    server.replace(CG_ENTER_SCENE, [](sandbox::Call&) {});
    enterWorld();
    waitFor("loginBtn");
    EXPECT_TRUE(reads("网络断开连接"));
}

TEST_F(Startup, LaunchScriptsAreDownloadedAndStored) {
    launch();
    const QStringList scripts = server.journal().paths.filter(".lua");
    ASSERT_FALSE(scripts.isEmpty());
    // Journal paths begin with a slash and storage names do not, so mid(1) drops the first
    // character: "/a/b.lua" is looked up as "a/b.lua".
    EXPECT_TRUE(File::inStorage(scripts[0].mid(1)).exists());
}

TEST_F(Startup, ALargerScreenScalesAndCentresTheGame) {
    screenSize = {768, 1024};
    launch();
    const AppLoader& loader = AppLoader::getInstance();
    EXPECT_DOUBLE_EQ(loader.scaleX(), 1024.0 / 960);
    // The height decides the scale, 1024 / 960 = 1.0667. A stage 640 wide then takes 682.67 of the
    // 768 points, and half of the remaining 85.33 is the left margin of 42.67.
    EXPECT_NEAR(loader.x(), 42.67, 0.01);
    EXPECT_TRUE(shows("bigBackGround"));
}

TEST_F(Startup, TheHiddenCornerOpensTheLog) {
    launch();
    gestures::tap({10, 10});
    wait();
    EXPECT_TRUE(reads("加载 settings 成功"));
    shot("startup-log");
    // A second tap in the same corner closes the log again.
    gestures::tap({10, 10});
    EXPECT_FALSE(shows("IOSLoggerClip"));
}

TEST_F(Startup, AndroidRestoresThePlayersOwnSoundSwitchesAndAsksBeforeExiting) {
    deviceKind = DeviceKind::Android;
    launch();
    IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
    account.bg_sound_close = 1;
    // Going inactive switches the effects off as well. Coming back must restore the two switches
    // separately: the music stays off because the player chose so, and the effects return.
    Lifecycle::getInstance().setActive(false);
    EXPECT_EQ(account.effect_sound_close, 1);
    Lifecycle::getInstance().setActive(true);
    EXPECT_EQ(account.bg_sound_close, 1);
    EXPECT_EQ(account.effect_sound_close, 0);

    gestures::key(Qt::Key_Back);
    // The second press arrives while the question is already open and must not stack another alert
    // on it.
    gestures::key(Qt::Key_Back);
    wait();
    EXPECT_EQ(count("Alert"), 1);
    tap(alert::OK);
    EXPECT_TRUE(Lifecycle::getInstance().exiting());
}

TEST_F(Startup, AndroidKeepsTheSoundSwitchesWhenItLoadsInTheBackground) {
    IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
    account.bg_sound_close = 1;
    account.setIosSoundCookies();
    // Clears the switch in memory after saving it, so the 1 expected at the end has to come from
    // the stored value.
    account.bg_sound_close = 0;

    deviceKind = DeviceKind::Android;
    HeldHttp slow([](const HttpRequest& request) { return request.url.endsWith("settings.xml"); });
    launch();
    Lifecycle::getInstance().setActive(false);
    // Lets the held settings arrive while the app is inactive, so that loading the saved switches
    // and silencing the game overlap.
    slow.pass(0);
    Lifecycle::getInstance().setActive(true);
    EXPECT_EQ(account.bg_sound_close, 1);
}

TEST_F(Startup, TheMirrorCopiesMessagesByNameWithoutPasswords) {
    QTcpServer developer;
    // No port is given, so the system picks a free one. The configuration can therefore be written
    // only after listening has begun.
    ASSERT_TRUE(developer.listen(QHostAddress::LocalHost));
    changeBundle("mobileConfig.xml", "<config><developerPackage/><zephServerIpPort text='127.0.0.1:" +
                                         QByteArray::number(developer.serverPort()) + "'/></config>");
    launch();
    // The client may have connected during launch(), in which case waiting for a new connection
    // could run into the timeout.
    ASSERT_TRUE(developer.hasPendingConnections() || developer.waitForNewConnection(5000));
    QTcpSocket* mirror = developer.nextPendingConnection();
    tap("quickLoginBtn");

    QByteArray copied = mirror->readAll();
    // The role list answers the login, so once its name has been copied the request before it has
    // been copied too. Data may come in pieces, hence the loop.
    while (!copied.contains("GC_ROLE_LIST") && mirror->waitForReadyRead(5000))
        copied += mirror->readAll();
    const auto [type, id, name, password] = sent(CG_QUICKER_CREATE).at(0);
    // Encodes the request as it was sent but with an empty password, which is the form the mirror
    // has to show.
    const QByteArray blanked = encodeBody(CG_QUICKER_CREATE, type, id, name, "");
    // The explicit length of 4 is needed because the prefix contains a zero byte, at which a plain
    // string literal would end.
    EXPECT_TRUE(copied.contains(QByteArray("\x03\x71\x00\x11", 4) + "CG_QUICKER_CREATE" + blanked));
    EXPECT_FALSE(copied.contains(password.toUtf8()));
}

} // namespace
} // namespace brisko::test
