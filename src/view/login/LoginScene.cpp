/*
 * Offers two ways in on one view stack, a quick account or a typed name and password, with a strip
 * of other sign-in services below. On entering, the scene picks the view from the operator's
 * settings and the saved account. Both ways hand over to LoginManager together with a callback
 * that hides the shared busy pop-up. The registration scene uses the same path by calling
 * doLogin() with the account it has just made. A service's icon opens its page in a panel instead.
 */
#include "view/login/LoginScene.h"

#include "components/lists/ImageItemRender.h"
#include "components/text/FormField.h"
#include "framework/managers/CookieManager.h"
#include "framework/managers/ReportManager.h"
#include "framework/ui/containers/ViewStack.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/JsUtils.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/ids/StoreKeyType.h"
#include "model/locale/LocaleManager.h"
#include "platform/input/KeyboardEvent.h"
#include "platform/input/MouseEvent.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "services/sound/SoundManager.h"
#include "shell/Controllers.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellCMD.h"
#include "shell/login/LoginManager.h"
#include "view/login/IOSPlatformPanel.h"

namespace brisko {
namespace {

constexpr Milliseconds LONGEST_WAIT = 4000;
// A tip stands for 2 seconds and then fades for 1, so it is gone 3 seconds after showTip().
constexpr double TIP_SHOW_SECONDS = 2;
constexpr double TIP_FADE_SECONDS = 1;

IOSAccountModelLocator& account() {
    return IOSAccountModelLocator::getInstance();
}

// A device with no saved account counts as not bound.
bool hasSavedBoundAccount() {
    const auto saved = CookieManager::find(StoreKeyType::IOS_LOGIN_ACCOUNT);
    return saved && saved->value("isBindAccount").toBool();
}

/// A saved bound account whose password the device could not keep: the player has only that to type.
bool savedWithoutPassword() {
    return hasSavedBoundAccount() && account().accountPassword.get().isEmpty();
}

/// Says so when they are.
bool serversAreClosed() {
    const IOSSettingsModelLocator& settings = IOSSettingsModelLocator::getInstance();
    if (settings.serverclose())
        Alert::show(settings.servercloseTXT());
    return settings.serverclose();
}

void openRegistration() {
    GameSceneManager::changeCurrentScene(GameSceneType::REGISTE_SCENE, SceneMoveType::LEFT);
}

void openAccountPage() {
    JsUtils::openURL(IOSSettingsModelLocator::operatorInfo().managerAccountURL);
}

} // namespace

void LoginScene::createChildren() {
    add(Theme::screenBackground(ResourcePath::getCommonBg(2)), {.name = "imgBG"});
    add(Theme::picture("Art('loginAsset/logo.png')"), {.frame = {40, 50}});
    // The two calls below add their views to this stack, so it has to exist first.
    stack = add<ViewStack>({.name = "stack"});
    createQuickView();
    createAccountView();
    services = add(Theme::strip(24), {.name = "services", .frame = {0, 866}, .horizontalCenter = 0});
    services->rows<ImageItemRender>()->onRender(this, &LoginScene::drawService);
    services->addEventListener(MouseEvent::CLICK, this, &LoginScene::onService);

    globalTips = add<Group>({.name = "globalTips", .frame = {40, 330}, .visible = false, .touchable = false});
    globalTips->add(Theme::panel(Theme::Panel::Glass), {.frame = {0, 0, 560, 96}});
    tips = globalTips->add(Theme::paragraph({}, Theme::body.centered().withMarkup()), {.frame = {16, 14, 528, 70}});
}

void LoginScene::createQuickView() {
    quikerLogin = stack->add<Group>({.name = "quikerLogin"});
    quikerLogin->add(Theme::button(tr("LoginScene.quickLogin"), {this, &LoginScene::onQuickLogin}, Theme::Tint::Brass),
                     {.name = "quickLoginBtn", .frame = {140, 684, 360, 88}});
    // The two lower buttons share the width of the one above: 174 + 12 + 174 = 360.
    quikerLogin->add(Theme::button(tr("LoginScene.accountLogin"), {this, &LoginScene::showAccountView}),
                     {.name = "accountViewBtn", .frame = {140, 782, 174, 72}});
    quikerLogin->add(Theme::button(tr("LoginScene.register"), &openRegistration), {.frame = {326, 782, 174, 72}});
}

void LoginScene::createAccountView() {
    normalLogin = stack->add<Group>({.name = "normalLogin", .frame = {30, 440}});
    normalLogin->add(Theme::panel(Theme::Panel::Navy), {.frame = {0, 0, 580, 410}});
    nameInput = normalLogin->add<FormField>({.name = "nameInput", .frame = {44, 40, 492}}, tr("LoginScene.name"));
    passInput = normalLogin->add<FormField>({.name = "passInput", .frame = {44, 116, 492}}, tr("LoginScene.password"),
                                            FormField::Kind::Password);
    passInput->addEventListener(KeyboardEvent::KEY_UP, this, &LoginScene::onPasswordKey);
    normalLogin->add(Theme::label(tr("LoginScene.forgetPwd"), Theme::hint.rightAligned()),
                     {.name = "forgetPwd", .frame = {44, 184, 492}});
    normalLogin->add(Theme::button(tr("LoginScene.login"), {this, &LoginScene::onAccountLogin}, Theme::Tint::Brass),
                     {.name = "loginBtn", .frame = {44, 224, 492, 76}});
    // Three small buttons of 156 with gaps of 12 fill the width of the fields above: 3 * 156 + 2 *
    // 12 = 492.
    returnPlayBtn = normalLogin->add(Theme::smallButton(tr("LoginScene.back"), {this, &LoginScene::showQuickView}),
                                     {.name = "returnPlayBtn", .frame = {44, 314, 156}});
    normalLogin->add(Theme::smallButton(tr("LoginScene.register"), &openRegistration), {.frame = {212, 314, 156}});
    normalLogin->add(Theme::smallButton(tr("LoginScene.manage"), &openAccountPage),
                     {.name = "registerBtn", .frame = {380, 314, 156}});
}

void LoginScene::init() {
    ReportManager::report(ReportManager::LOGIN_INITIALIZED);
    account().initIosCookies();
    Group::init();
    setActualSize(Theme::screen.width, Theme::screen.height);
    EventBus::dispatch(ShellCMD::REGISTER_RECEIVERS);
    GameMessageController().initialized();
}

void LoginScene::creationCompleteHandler() {
    // The back button leads to the quick view, so it shows only where the operator offers quick
    // login.
    returnPlayBtn->setVisible(IOSSettingsModelLocator::operatorInfo().quikeLoginOffen);
    services->setDataProvider(IOSSettingsModelLocator::getInstance().supportedAccounts.get());
}

void LoginScene::drawService(ImageItemRender& icon) {
    const IconInfo& picture = icon.data().record<SupportedAccount>()->icon;
    icon.setSource(picture.src);
    icon.setActualSize(picture.width, picture.height);
}

void LoginScene::enter() {
    // In other cases the fields keep what they hold; they are not emptied here.
    if (LoginManager::isBindAccount || savedWithoutPassword()) {
        nameInput->setText(account().accountName);
        passInput->setText(account().accountPassword);
    }
    SoundManager::getInstance().playBackGroundSound("bg.mp3");
    // The condition groups as (no quick login, or a saved bound account). With quick login on and
    // nothing saved, the quick view opens; with quick login on and a bound account saved, the
    // account view does.
    stack->setSelectedChild(
        !IOSSettingsModelLocator::operatorInfo().quikeLoginOffen || hasSavedBoundAccount() ? normalLogin : quikerLogin);
}

// While the servers are closed the alert appears and the current view stays.
void LoginScene::showAccountView() {
    if (!serversAreClosed())
        stack->setSelectedChild(normalLogin);
}

void LoginScene::showQuickView() {
    stack->setSelectedChild(quikerLogin);
}

void LoginScene::onQuickLogin() {
    // A player with a bound account is sent to the name and password rather than given a quick
    // account. The check for closed servers is left to showAccountView(), so its alert does not
    // appear twice.
    if (hasSavedBoundAccount())
        return showAccountView();
    if (serversAreClosed())
        return;
    // The pop-up goes up before the request is made, so the callback that hides it cannot come
    // first.
    busy_.show(LONGEST_WAIT);
    LoginManager::getQuikerAccount({&busy_, &TimedBusyPopUp::hide});
}

void LoginScene::onPasswordKey(const KeyboardEvent& event) {
    if (event.key == Qt::Key_Return)
        onAccountLogin();
}

void LoginScene::onAccountLogin() {
    if (nameInput->text().isEmpty() || passInput->text().isEmpty()) {
        // With both fields empty, the player is asked for the name first.
        Alert::show(tr(nameInput->text().isEmpty() ? "LoginScene.needName" : "LoginScene.needPass"));
        return;
    }
    // Set only once both fields are filled, and only for a login typed here; doLogin() leaves it
    // alone when the registration scene calls it.
    account().rememberNamePass = true;
    doLogin(nameInput->text(), passInput->text());
}

// Starts a login without checking the name or the password, so callers must pass usable values.
// onAccountLogin() refuses empty ones before it comes here.
void LoginScene::doLogin(const QString& name, const QString& password) {
    // A name other than the stored one counts as bound; the stored name keeps its stored flag. If
    // "anna" is stored as not bound, typing "anna" gives false and typing "ben" gives true.
    const bool bound = name != account().accountName.get() || account().isBindAccount;
    LoginManager::init(name, password, {&busy_, &TimedBusyPopUp::hide}, bound);
    busy_.show(LONGEST_WAIT);
}

void LoginScene::onService() {
    const auto service = services->selectedItem().record<SupportedAccount>();
    // A click that leaves nothing selected, or a service without a sign-in page, does nothing.
    if (!service || service->authURL.isEmpty())
        return;
    // The panel is made at the first use and kept for later ones, so a player who never picks a
    // service does not pay for it.
    if (!platformPanel_)
        platformPanel_ = make<IOSPlatformPanel>();
    platformPanel_->show({service->authURL});
}

void LoginScene::showTip(const QString& text) {
    tips->setText(text);
    globalTips->setVisible(true);
    // An earlier tip's fade leaves the group at alpha 0, so it must be made opaque again.
    globalTips->setAlpha(1);
    // Without this, the fade of an earlier tip would go on and dim the new one too soon.
    Tween::killTweensOf(globalTips);
    Tween::to(globalTips, TIP_FADE_SECONDS, {.alpha = 0, .delay = TIP_SHOW_SECONDS});
}

} // namespace brisko
