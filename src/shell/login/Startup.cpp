#include "shell/login/Startup.h"

#include "framework/log/Logger.h"
#include "framework/managers/CookieManager.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/JsUtils.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSGameConfig.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/ids/StoreKeyType.h"
#include "model/locale/LocaleManager.h"
#include "platform/time/Scheduler.h"
#include "shell/GameSceneManager.h"
#include "shell/login/ServerConnecter.h"
#include "shell/mirror/ReportMessageToZephSocketServer.h"

namespace brisko {
namespace {

constexpr Milliseconds AUTO_LOGIN_PATIENCE = 15'000;

/// Nothing reports a game server that cannot be reached, and the loading scene has no way out of its own.
void leaveLoadingScene() {
    if (GameSceneManager::shownSceneType() == GameSceneType::LOADING_SCENE)
        GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
}

} // namespace

void Startup::checkForUpdate() {
    const Shared<OperatorInfo> info = IOSSettingsModelLocator::getInstance().operator_;
    if (!info)
        return;
    if (!IOSAccountModelLocator::isUpdateWithCurrentClient(info->clientVersion, IOSGameConfig::ios_version()))
        return start();

    const auto onAnswer = [this, info](const CloseEvent& answer) {
        if (answer.detail == Alert::OK)
            JsUtils::openURL(info->updateUrl);
        else
            start();
    };
    Alert::show(tr("App_update.info"), tr("App_update.title"), info->mustUpdate ? Alert::OK : Alert::OK | Alert::CANCEL,
                {this, onAnswer});
}

void Startup::start() {
    scripts_.start();
    mirror_ = ReportMessageToZephSocketServer::fromConfig();
    IOSAccountModelLocator& account = IOSAccountModelLocator::getInstance();
    account.initIosCookies();
    const ServerConnecter connecter;
    Logger::getLogger("LoadingScene").info("登陆的用户名" + account.accountName.get());

    // Without a keyring only the name is saved, and a sign-in without the password could only fail.
    const bool canSignIn = !account.accountPassword.get().isEmpty();
    if (CookieManager::isExsitAlready(StoreKeyType::IOS_LOGIN_ACCOUNT) && account.auto_login_type && canSignIn) {
        GameSceneManager::defaultScene = GameSceneManager::NO_SCENE;
        account.rememberNamePass = true;
        connecter.iosAutoLogin(account.accountName, account.accountPassword, account.isBindAccount);
        Scheduler::callLater(AUTO_LOGIN_PATIENCE, &leaveLoadingScene);
    } else {
        GameSceneManager::defaultScene = GameSceneType::LOGIN_SCENE;
        GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
    }
}

} // namespace brisko
