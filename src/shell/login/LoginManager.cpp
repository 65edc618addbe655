#include "shell/login/LoginManager.h"

#include "framework/load/MiniQueueLoader.h"
#include "framework/log/Logger.h"
#include "framework/managers/ReportManager.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "framework/ui/controls/Alert.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/config/GameConfig.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "net/PlayerMessages.h"
#include "platform/device/HostPage.h"
#include "platform/io/File.h"
#include "platform/io/Xml.h"
#include "services/ResourcePath.h"
#include "shell/BusyIndicatorManager.h"
#include "shell/GameSceneManager.h"
#include "shell/ShellCMD.h"
#include "shell/ViewManager.h"
#include "shell/login/PlatFormManager.h"
#include "shell/login/SdkReport.h"

namespace brisko {
namespace {

constexpr auto CONFIG_ITEM = "config";
constexpr auto PLATFORM_ITEM = "operation";

struct Files {
    std::shared_ptr<QueueList> pending = std::make_shared<QueueList>();
    bool configLoaded = false;
};

void enqueue(const QString& id, const QString& url) {
    immortal<Files>().pending->push_back({.id = id, .url = url, .encrypt = false, .requireBytes = true});
}

QString platformFileAddress() {
    if (IOSAccountModelLocator::getInstance().currentClientIsChecking)
        return IOSGameConfig::ios_ServerList_path1() + "/platformCheck.xml";
    if (LoginManager::usesAndroidFiles())
        return IOSGameConfig::ios_ServerList_path_android() + "/platform.xml";
    return IOSGameConfig::ios_ServerList_path1() + "/platform.xml";
}

void hookBusyIndicator(HTTPService& transport) {
    BusyIndicatorManager* busy = &BusyIndicatorManager::getInstance();
    transport.setAddBusyIndicator({busy, &BusyIndicatorManager::createBusyTimer});
    transport.setRemoveBusyIndicator({busy, &BusyIndicatorManager::removeBusyTimer});
    transport.setNoBusyIndicator(busy->registerNoBusyIndicatorMap());
}

void applyConfig(const Xml& config) {
    GameConfig::parse(config);
    HTTPService::getInstance().setURI(GameConfig::uri);
    IOSSettingsModelLocator::getInstance().isChangeServer();
    hookBusyIndicator(HTTPService::getInstance());
    IOSAccountModelLocator::getInstance().auto_login_type = GameConfig::auto_login != 0;
    ResourcePath::init();
    immortal<Files>().configLoaded = true;
    enqueue(PLATFORM_ITEM, platformFileAddress());
}

void onFileFailed(const QueueItem& item, const QString& error) {
    Logger::getLogger("LoginManager").error(error, item.url);
    GameSceneManager::setCurrentScence(GameSceneType::LOGIN_SCENE);
    Alert::show(tr("common.netOK"));
}

void onFileLoaded(const QueueItem& item) {
    const Xml document = Xml::parse(item.bytes);
    if (!document)
        onFileFailed(item, "not well-formed XML");
    else if (item.id == CONFIG_ITEM)
        applyConfig(document);
    else
        PlatFormManager::init(document);
}

void onFilesDone() {
    if (immortal<Files>().configLoaded)
        LoginManager::login();
}

bool gameWorldExists() {
    return GameSceneManager::hasGameScene(GameSceneType::GAMEWORLD_SCENE) &&
           GameSceneManager::getGameScene(GameSceneType::GAMEWORLD_SCENE);
}

} // namespace

void LoginManager::init(const QString& name, const QString& password, const Callback<>& onSuccess, bool bound,
                        bool quick) {
    changeACC(name, password);
    loginSuccessBK = onSuccess;
    isBindAccount = bound;
    quick_ = quick;
    iosGetGameConfigRequest();
}

void LoginManager::initWithIosCookies(const QString& name, const QString& password, bool bound,
                                      const Callback<>& onSuccess) {
    init(name, password, onSuccess, bound, false);
}

void LoginManager::getQuikerAccount(const Callback<>& onSuccess) {
    init({}, {}, onSuccess, false, true);
}

void LoginManager::iosGetGameConfigRequest() {
    GameConfig::configUrl = "";
    enqueue(CONFIG_ITEM, "config.xml");
    make<MiniQueueLoader>()->startQueue(
        immortal<Files>().pending,
        {.onItemComplete = &onFileLoaded, .onAllComplete = &onFilesDone, .onItemFailed = &onFileFailed});
}

void LoginManager::login() {
    readIdentity(quick_ ? Purpose::QuickLogin : Purpose::AccountLogin);
    if (quick_)
        return PlayerCGMessage::CG_GET_UNUSED_QUICKER(deviceType, deviceID);
    PlayerCGMessage::CG_PUBLIC_PLAYER_LOGIN(userId, pass, deviceType, deviceVersion, deviceID, GameConfig::locale,
                                            GameConfig::version());
    ReportManager::report(ReportManager::LOGIN);
}

void LoginManager::onLoginSuccess() {
    IOSAccountModelLocator::getInstance().rememberCookie(userId, pass, isBindAccount);
    loginSuccessBK();
    if (gameWorldExists()) {
        GameSceneManager::changeCurrentScene(GameSceneType::GAMEWORLD_SCENE, SceneMoveType::LEFT);
        ViewManager::getInstance().setCurrentView(ViewType::MAIN);
        hideAccountSwitch();
    } else {
        GameSceneManager::changeCurrentScene(GameSceneType::GAMEWORLD_LOADING_SCENE, SceneMoveType::LEFT);
    }
    ReportManager::report(ReportManager::LOGIN);
}

void LoginManager::createQuikerAccount(const QString& name, const QString& password) {
    readIdentity(Purpose::QuickAccountChange);
    PlayerCGMessage::CG_QUICKER_CREATE(deviceType, deviceID, name, password);
}

void LoginManager::bindAccount(const QString& name, const QString& password) {
    readIdentity(Purpose::QuickAccountChange);
    bindUserName = name;
    bindPassword = password;
    PlayerCGMessage::CG_QUICKER_BAND(deviceType, deviceID, name, password);
}

void LoginManager::changeACC(const QString& name, const QString& password) {
    userId = name;
    pass = password;
    awaitedAccount_.reset();
}

void LoginManager::awaitSwitchTo(const QString& name, const QString& password) {
    awaitedAccount_ = {name, password};
}

void LoginManager::onSwitchAccepted() {
    if (const auto account = awaitedAccount_) {
        changeACC(account->first, account->second);
        isBindAccount = true;
    }
}

void LoginManager::hideAccountSwitch() {
    ViewManager& views = ViewManager::getInstance();
    if (views.hasView(ViewType::SETTING) && views.getView(ViewType::SETTING, true))
        EventBus::dispatch(ShellCMD::HIDE_ACCOUNT_SWITCH);
}

void LoginManager::reportLogin(const QString& passportId, const QString& uuid) {
    SdkReport::login(passportId, uuid);
}

std::optional<QString> LoginManager::getLoginCookie() {
    HostPage* page = HostPage::current();
    if (!page || GameConfig::auto_login != 1)
        return std::nullopt;
    for (const char* name : {"t", "societyguester"})
        if (const QJsonValue cookie = page->call("getcookie", name); cookie.isString() && cookie != "fail")
            return cookie.toString();
    return std::nullopt;
}

bool LoginManager::usesAndroidFiles() {
    return VrellRuntimeDetecter::isAndroid() ||
           (VrellRuntimeDetecter::isZeph() && File::inApplication("testAndroid.txt").exists());
}

} // namespace brisko
