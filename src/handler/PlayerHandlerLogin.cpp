/*
 * Leads the player from the sign-in replies into the world, or back to the login scene when that
 * fails. A role list with a role starts the entry and arms a shared deadline, which GC_ENTER_SCENE
 * cancels; if it runs out on the world scene, the player is sent back. Quick accounts are signed
 * in at once or first registered with the operator. Failures show an alert, and the next step
 * waits until the player closes it.
 */
#include "handler/PlayerHandler.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "framework/ui/controls/Alert.h"
#include "model/ApplicationCMD.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/ids/DisconnectReasonType.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "net/PlayerMessages.h"
#include "platform/device/HostPage.h"
#include "platform/time/Scheduler.h"
#include "services/notification/APNS_IOS.h"
#include "shell/GameSceneManager.h"
#include "shell/login/LoginManager.h"
#include "shell/login/RegisterManager.h"
#include "shell/timers/DelayTimerManager.h"
#include "view/gameUi/BulletinFace.h"

namespace brisko {
namespace {

// In milliseconds, so the world has 15 seconds to answer.
constexpr Milliseconds ENTRY_PATIENCE = 15'000;

// Shared by GC_ROLE_LIST, which arms it, GC_ENTER_SCENE, which cancels it, and giveUpEntry, which
// may arm it again.
DelayedCall entryDeadline;

Logger& logger() {
    return Logger::getLogger("PlayerHandler");
}

/// A quick account is always remembered: the player has never seen its password.
void signInAsQuickAccount(const QString& name, const QString& password) {
    // Set before the login starts, so the choice is already in place when the name and password
    // are handed on.
    IOSAccountModelLocator::getInstance().rememberNamePass = true;
    LoginManager::initWithIosCookies(name, password, false);
}

/// The operator must know an account before the game server takes it as the device's own.
void registerQuickAccount(const QString& name, const QString& password) {
    // Name and password are captured by value, because the parameters are references and the
    // operator's reply can come after this function has returned.
    const auto onResult = [name, password](const QString& reply) {
        const QJsonObject answer = RegisterManager::parseBackResult(reply);
        logger().debug("注册结果:" + answer["result"].toString());
        // Only an accepted registration goes on to create the account in the game. A refusal shows
        // the operator's answer, and a failed connection shows a general message instead.
        if (RegisterManager::succeeded(answer))
            LoginManager::createQuikerAccount(name, password);
        else
            RegisterManager::alertRefusal(answer);
    };
    const auto onFault = [] {
        logger().debug("注册地址连接失败");
        Alert::show(tr("IOSRegisterScene.registerFail"));
    };
    RegisterManager::getInstance().subRegisterAccount(name, password, password, {unowned, onResult}, onFault);
}

// With a host page and a configured login address, the whole page moves there. If either is
// missing, the client shows its own login scene.
void onLoginFailureClosed(const CloseEvent&) {
    HostPage* page = HostPage::current();
    if (page && !GameConfig::login_url.isEmpty())
        page->call("window.location.assign", GameConfig::login_url);
    else
        GameSceneManager::enterScene(GameSceneType::LOGIN_SCENE);
}

// A reload is used only after the world has been entered once; before that, or without a host
// page, the client goes to its own login scene.
void onDisconnectionClosed(const CloseEvent&) {
    HostPage* page = HostPage::current();
    if (page && PlayerModelLocator::getInstance().hasEnterSceneSuccess)
        page->call("window.location.reload");
    else
        GameSceneManager::enterScene(GameSceneType::LOGIN_SCENE);
}

/// The world's buttons come with the answer to the entry, so without it there is no way on and none back.
void giveUpEntry() {
    // A battle is not interrupted. The wait starts again and the next test returns: if a battle is
    // showing at 15 seconds, the next look comes at about 30.
    if (GameSceneManager::shownSceneType() == GameSceneType::BATTLE_SCENE)
        entryDeadline = Scheduler::callLater(ENTRY_PATIENCE, &giveUpEntry);
    // On any scene but the world there is no entry to give up, so a late deadline does nothing.
    if (GameSceneManager::shownSceneType() != GameSceneType::GAMEWORLD_SCENE)
        return;
    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
    Alert::show(tr("common.netOK"));
}

void onBindingClosed(const CloseEvent&) {
    EventBus::dispatch(ApplicationCMD::IOS_BACK_LOGIN_SCEEN);
}

} // namespace

void PlayerHandler::GC_LOGIN_FAILED(const QString& failMsg) {
    Alert::show(failMsg, tr("common.loginFailed"), Alert::OK, &onLoginFailureClosed);
}

void PlayerHandler::GC_NOTIFY_EXCEPTION(int code, const QString& msg) {
    logger().info("GC_NOTIFY_EXCEPTION", code, msg);
    // Only the kick for WALLOW_KICK has a title; other reasons pass an empty one. An empty message
    // is replaced by the general disconnect text, so the alert has something to say.
    const QString title = code == DisconnectReasonType::WALLOW_KICK ? tr("Wallow.wallowAlertTitle") : QString();
    Alert::show(msg.isEmpty() ? tr("common.socketDisconnect") : msg, title, Alert::OK, &onDisconnectionClosed);
}

void PlayerHandler::GC_USER_UNIQUEKEY(const QString& first, const QString& second) {
    // Both strings go into one header, so their order is part of the format.
    ByteArray header;
    header.writeUTF(first);
    header.writeUTF(second);
    HTTPService::getInstance().setHeader(header);
}

void PlayerHandler::GC_ROLE_LIST(int hasRole) {
    LoginManager::onSwitchAccepted(); // The role list may come before the switch's own reply.
    if (hasRole == 1) {
        logger().info("登陆成功");
        LoginManager::onLoginSuccess();
        EventBus::dispatch(ApplicationCMD::GAMEWORLD_INITIALIZED);
        // Cancelled before the handle is replaced, so a second role list restarts the full 15
        // seconds and no earlier deadline remains.
        entryDeadline.cancel();
        entryDeadline = Scheduler::callLater(ENTRY_PATIENCE, &giveUpEntry);
    } else {
        // Any value but 1 counts as having no role. No deadline is armed on this path, since the
        // player may take any time to create one.
        GameSceneManager::enterScene(GameSceneType::CREATEROLE_SCENE);
        LoginManager::hideAccountSwitch();
    }
    // Runs on both paths, with or without a role.
    APNS_IOS::getInstance().getTokenId();
}

void PlayerHandler::GC_ENTER_SCENE() {
    // The answer has come, so giveUpEntry must no longer send the player back.
    entryDeadline.cancel();
    // From here on, onDisconnectionClosed reloads the host page instead of showing the login
    // scene.
    PlayerModelLocator::getInstance().hasEnterSceneSuccess = true;
    PlayerCGMessage::CG_PLAYER_QUERY_ACCOUNT();
    EventBus::dispatch(ApplicationCMD::GC_ENTER_SCENE);
}

void PlayerHandler::GC_GET_UNUSED_QUICKER_RESULT(int success, const QString& tmpname, const QString& tmppass) {
    if (success == 1) {
        signInAsQuickAccount(tmpname, tmppass);
        return;
    }
    logger().debug("执行注册流程");
    // Without a success the same name and password are registered with the operator first, and the
    // game account is created only after that.
    registerQuickAccount(tmpname, tmppass);
}

void PlayerHandler::GC_QUICKER_CREATE_RESULT(const QString& name, const QString& password, int result,
                                             const QString& error) {
    if (result == 1) {
        signInAsQuickAccount(name, password);
        return;
    }
    logger().debug("创建快客失败");
    Alert::show(error);
}

void PlayerHandler::GC_QUICKER_BAND_RESULT(int success, const QString& errors) {
    if (success != 1) {
        Alert::show(errors);
        return;
    }
    // The bound name and password come from LoginManager, because the reply carries only a result
    // and an error text. They are stored before the alert, so they are kept even if the player
    // never closes it.
    LoginManager::isBindAccount = true;
    IOSAccountModelLocator::getInstance().rememberCookie(LoginManager::bindUserName, LoginManager::bindPassword, true);
    Alert::show("账号绑定成功,点击确定返回登录界面,&#13;用绑定账号登录游戏", {}, Alert::OK, &onBindingClosed);
}

void PlayerHandler::GC_LOGIN_INVALID() {
    // The timers and the bulletin's pending call are stopped before the scene changes, so they
    // don't run on behind the login scene.
    DelayTimerManager::getInstance().stop();
    BulletinFace::timeOutId.cancel();
    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
}

void PlayerHandler::GC_LOGIN_REPORT(const QString& passportId, const QString& uuid) {
    LoginManager::reportLogin(passportId, uuid);
}

void PlayerHandler::GC_CHANGE_PLAYER_LOGIN() {
    // GC_ROLE_LIST makes the same call, so it can run twice for one switch, whichever reply comes
    // first.
    LoginManager::onSwitchAccepted();
    LoginManager::isBindAccount = true;
    LoginManager::hideAccountSwitch();
}

} // namespace brisko
