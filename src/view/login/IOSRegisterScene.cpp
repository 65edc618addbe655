/*
 * Builds the registration screen around a RegistrationForm and ties the form to the rest of the
 * game. The form gets two functions that read the settings whenever a check or a request needs
 * them, and a third that takes a new account to the login scene and signs in there. Leaving the
 * scene empties the form.
 */
#include "view/login/IOSRegisterScene.h"

#include "components/Theme.h"
#include "framework/managers/ReportManager.h"
#include "framework/mvc/EventBus.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "platform/input/MouseEvent.h"
#include "services/ResourcePath.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellCMD.h"
#include "view/login/LoginScene.h"
#include "view/login/RegistrationForm.h"

namespace brisko {
namespace {

QString passwordPattern() {
    return IOSSettingsModelLocator::operatorInfo().passWordRegex;
}

QString addressTemplate() {
    return IOSSettingsModelLocator::getInstance().registUrl;
}

// The scene changes before the login starts, because the busy pop-up that covers the wait belongs
// to LoginScene.
void signIn(const QString& name, const QString& password) {
    GameSceneManager::changeCurrentScene(GameSceneType::LOGIN_SCENE, SceneMoveType::LEFT);
    GameSceneManager::getGameScene<LoginScene>(GameSceneType::LOGIN_SCENE, true)->doLogin(name, password);
}

void onSwipe(const SwipeEvent& swipe) {
    if (swipe.offsetX == 1)
        GameSceneManager::backToLogin();
}

} // namespace

void IOSRegisterScene::createChildren() {
    add(Theme::screenBackground(ResourcePath::getCommonBg(2)));
    add(Theme::titleBar(tr("IOSRegisterScene.title"), &GameSceneManager::backToLogin), {.frame = Theme::topTitleArea});
    add(Theme::panel(Theme::Panel::Navy), {.frame = {20, 200, 600, 530}});
    form =
        add<RegistrationForm>({.frame = {60, 246}}, RegistrationForm::Rules{passwordPattern, addressTemplate, signIn});
    add(Theme::button(tr("IOSRegisterScene.haveAccount"), &GameSceneManager::backToLogin),
        {.name = "returnPlayBtn", .frame = {170, 768, 300, 72}});
}

void IOSRegisterScene::init() {
    addEventListener(SwipeEvent::SWIPE, &onSwipe);
    ReportManager::report(ReportManager::LOGIN_INITIALIZED);
    Group::init();
    EventBus::dispatch(ShellCMD::REGISTER_RECEIVERS);
}

// Once the name field is empty, a late reply about a name typed here no longer matches it, and the
// form drops that reply.
void IOSRegisterScene::exit() {
    form->clear();
}

} // namespace brisko
