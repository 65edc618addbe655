#include "shell/login/ServerConnecter.h"

#include "framework/mvc/EventBus.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/core/Style.h"
#include "model/config/GameConfig.h"
#include "model/locale/LocaleManager.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellCMD.h"
#include "shell/login/LoginManager.h"

namespace brisko {

ServerConnecter::ServerConnecter() {
    Style::fontName = GameConfig::fontName;
    Alert::okLabel = tr("common.sure");
    Alert::cancelLabel = tr("common.cancel");
    Alert::yesLabel = tr("common.yes");
    Alert::noLabel = tr("common.no");
}

void ServerConnecter::iosAutoLogin(const QString& name, const QString& password, bool bound) const {
    EventBus::dispatch(ShellCMD::REGISTER_RECEIVERS);
    LoginManager::initWithIosCookies(
        name, password, bound, [] { GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_LOADING_SCENE); });
}

} // namespace brisko
