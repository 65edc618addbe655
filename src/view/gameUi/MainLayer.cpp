/*
 * Builds the home screen and turns a tap in its menus into a change of screen. The two button
 * lists and the help strip share one tap handler, which looks up the tapped function, switches the
 * view, reports the click to the server and leaves the last step to finishOpening. Two forms, for
 * binding and for registering an account, are built hidden and shown on request; both end in
 * LoginManager::bindAccount. Notices from the bus refresh the help strip's badges or hide both
 * forms.
 */
#include "view/gameUi/MainLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/PetListFace.h"
#include "framework/mvc/EventBus.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/ids/GameFuncType.h"
#include "model/locale/LocaleManager.h"
#include "model/player/GameFuncModelLocator.h"
#include "model/weibo/ConstConfig.h"
#include "model/weibo/WeiboRequest.h"
#include "net/ClimbMessages.h"
#include "net/GamefuncMessages.h"
#include "net/WeiboMessages.h"
#include "services/ResourcePath.h"
#include "services/notification/NotificationExtension.h"
#include "shell/GameSceneManager.h"
#include "shell/ViewManager.h"
#include "shell/login/LoginManager.h"
#include "view/gameUi/ActivityWindow.h"
#include "view/gameUi/FunctionButton.h"
#include "view/gameUi/GameUILayer.h"
#include "view/gameUi/HelpStrip.h"
#include "view/gameUi/QuickBindForm.h"
#include "view/gameworld/GameworldScene.h"
#include "view/lineup/ArrayLayer.h"
#include "view/login/RegistrationForm.h"
#include "view/raid/RaidLayer.h"

namespace brisko {
namespace {

// Where the server's main menu holds these functions.
constexpr int QUEST_BUTTON = 1;
constexpr int TREASURE_BUTTON = 2;
constexpr int ARENA_BUTTON = 3;
constexpr int LINEUP_BUTTON = 4;

// Goes over the bus, so this layer needs no pointer to the bar that holds the buttons.
void pressBarButton(int index) {
    EventBus::dispatch(ApplicationCMD::MAIN_FUN_LIST, index);
}

void openActivityPage() {
    GameSceneManager::getGameScene<GameworldScene>(GameSceneType::GAMEWORLD_SCENE, true)->gameUILayer->activity->show();
}

void askForWeiboBindings() {
    WeiboCGMessage::CG_WEIBO_LIST(weiboRequest(ConstConfig::WEIBO_QUERY_USER_AUTH, "other"));
}

/// Only the first characters are looked at, so 12 is no upper limit.
QString passwordPattern() {
    return "^[A-Za-z0-9_]{6,12}";
}

// Handed to the registration form as a function, so the address is read when the form calls it and
// not when the rules are put together.
QString registrationAddress() {
    return IOSSettingsModelLocator::operatorInfo().registerURL;
}

} // namespace

void MainLayer::createChildren() {
    GameFuncModelLocator& menus = GameFuncModelLocator::getInstance();

    add(Theme::screenBackground("Art('gameAssets/panel/main/harbour.jpg')"));
    add<PlayerInfoFace>();
    add<PetListFace>({.name = "petlist", .frame = {0, 130}})
        ->addEventListener(ClickPetListEvent::CLICK_PET_LIST, this, &MainLayer::onPetTapped);
    add<DataGroup>({.name = "pushFunc", .frame = {0, 624, Theme::screen.width}}, Layout::horizontal(24, HAlign::Center))
        ->rows<ButtonItemRender>()
        ->onRender(this, &MainLayer::renderPushFunc)
        ->setDataProvider(menus.pushFuncList);
    add<DataGroup>({.name = "signFunc", .frame = {0, 246, 632}}, Layout::horizontal(4, HAlign::Right))
        ->rows<ButtonItemRender>()
        ->onRender(this, &MainLayer::renderSignFunc)
        ->setDataProvider(menus.signFuncList);
    helpStrip = add<HelpStrip>({.frame = {0, 754}}, Theme::OnTap{this, &MainLayer::btnFunc_clickHandler});
    // The form's register button does not open anything by itself; it is given openRegistration,
    // because the registration pop-up belongs to this layer.
    quickBand =
        add<QuickBindForm>({.name = "quickBand", .visible = false}, Theme::OnTap{this, &MainLayer::openRegistration});
    addRegistration();

    // Comes last because handleResponder uses helpStrip, quickBand and registerAccounts, which are
    // null until the steps above have run.
    mediator_.initialized(this);
}

void MainLayer::onShow() {
    // The order of the two tests matters: off mobile the exchange is never reached and the flag
    // stays false. On mobile the first call gets the old false and goes on, leaving true behind,
    // so later calls return here and the badge number is reset once per layer.
    if (!VrellRuntimeDetecter::isMobile() || std::exchange(haveRegistedApns, true))
        return;
    NotificationExtension::setApplicationBadgeNumber(0);
    NotificationExtension::addDefaultApns();
}

BusInterests MainLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_FUNCTION_BUTTON_ADDITIONAL_INFO, ApplicationCMD::IOS_BACK_LOGIN_SCEEN};
}

void MainLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_FUNCTION_BUTTON_ADDITIONAL_INFO, helpStrip, &HelpStrip::setBadges);
    notice.on(ApplicationCMD::IOS_BACK_LOGIN_SCEEN, this, &MainLayer::hideForms);
}

// Differs from renderSignFunc in the picture: here the path is made from the entry's menu text,
// there from its funcName. A button without an entry is left as it is.
void MainLayer::renderPushFunc(ButtonItemRender& button) {
    if (const auto entry = FunctionButton::entryOf(button))
        renderPressed(button, ResourcePath::getPushGameFuncEmbedPath(FunctionButton::menuText(*entry)));
}

void MainLayer::renderSignFunc(ButtonItemRender& button) {
    if (const auto entry = FunctionButton::entryOf(button))
        renderPressed(button, ResourcePath::getSignGameFuncEmbedPath(entry->funcName));
}

void MainLayer::renderPressed(ButtonItemRender& button, const QString& picture) {
    button.setToggle(false);
    FunctionButton::dress(button, picture);
    // Reacts to the press, not to the release. The handler finds the function from the event, so
    // nothing about the entry has to be stored with the listener.
    button.addEventListener(MouseEvent::MOUSE_DOWN, this, &MainLayer::btnFunc_clickHandler);
}

// Shared by both button lists and the help strip. The steps run in order: find the entry, compare
// its view with the current one, switch, report the click, then finish what is special to the
// function. A tap that hits no entry ends at once.
void MainLayer::btnFunc_clickHandler(MouseEvent& event) {
    const Shared<GameFuncInfo> entry = FunctionButton::entryOf(FunctionButton::tappedIn(event));
    if (!entry)
        return;
    ViewManager& views = ViewManager::getInstance();
    const int funcId = entry->funID;
    const int viewType = GameFuncModelLocator::funcID2ViewType(funcId);
    // Tapping the function whose screen is already open does nothing at all: no click is reported
    // and finishOpening does not run.
    if (viewType == views.currentView())
        return;

    if (funcId == GameFuncType::POWERENEMY_DOING || funcId == GameFuncType::POWERENEMY_FINISH) {
        views.setCurrentView(ViewType::RAID);
        RaidLayer::instance().onshowfrommainlayer();
    }
    views.setCurrentView(viewType);
    // These two send no general click report. The climb sends its own request in finishOpening,
    // and quick binding just opens a form on this screen.
    if (funcId != GameFuncType::QUICKER_BIND && funcId != GameFuncType::CLIMB)
        GamefuncCGMessage::CG_CLICK_FUNC(funcId);
    finishOpening(funcId);
}

// Cases that return have settled the menu bar themselves or leave it alone; cases that break, and
// functions not listed, go on to press NO_BUTTON. For example, TREASURE presses button 2 and
// stops, while CLIMB sends its request and then presses NO_BUTTON.
void MainLayer::finishOpening(int funcId) {
    switch (funcId) {
    case GameFuncType::TASK: return pressBarButton(QUEST_BUTTON);
    case GameFuncType::TREASURE: return pressBarButton(TREASURE_BUTTON);
    case GameFuncType::ARENA: return pressBarButton(ARENA_BUTTON);
    case GameFuncType::MALL: return;
    case GameFuncType::QUICKER_BIND: return quickBand->open();
    case GameFuncType::NOTICE: return openActivityPage();
    case GameFuncType::INFO: helpStrip->dismissBadges(funcId); break;
    case GameFuncType::GAME_SET: askForWeiboBindings(); break;
    case GameFuncType::CLIMB: ClimbCGMessage::CG_ENTER_CLIMB(); break;
    }
    pressBarButton(GameUILayer::NO_BUTTON);
}

// The index is stored before the button is pressed, so the lineup already knows which pet was
// tapped when it is opened.
void MainLayer::onPetTapped(ClickPetListEvent& event) {
    ArrayLayer::instance().curIndex = event.index();
    pressBarButton(LINEUP_BUTTON);
}

// The pop-up frame is what gets shown and hidden, and the form inside follows it. The close
// handler captures this and reads registerAccounts when it is pressed, which is why the field may
// be assigned after the handler is made.
void MainLayer::addRegistration() {
    const RegistrationForm::Rules rules{passwordPattern, registrationAddress, {this, &MainLayer::onRegistered}};
    auto* frame = add(
        Theme::popUp(tr("IOSRegisterScene.title"), {600, 580}, {this, [this] { registerAccounts->setVisible(false); }}),
        {.name = "registerAccounts", .visible = false});
    registration = frame->add<RegistrationForm>({.frame = {40, 100}}, rules);
    registerAccounts = frame;
}

// Clears the form before showing it, so entries from an earlier visit do not come back.
void MainLayer::openRegistration() {
    registration->clear();
    registerAccounts->setVisible(true);
}

// Both forms are hidden before the binding starts, without waiting for its outcome. The new
// account is bound through the same call that QuickBindForm uses for an existing one.
void MainLayer::onRegistered(const QString& name, const QString& password) {
    hideForms();
    LoginManager::bindAccount(name, password);
}

// Runs after a registration and on IOS_BACK_LOGIN_SCEEN. Hiding a form that is already hidden
// changes nothing, so it need not know which one is open.
void MainLayer::hideForms() {
    quickBand->setVisible(false);
    registerAccounts->setVisible(false);
}

} // namespace brisko
