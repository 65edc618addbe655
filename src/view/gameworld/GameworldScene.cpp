/*
 * Assembles the game world: a holder for the screens, the game's interface, and the overlays
 * stacked above them. init starts the heart manager, the controllers and the mediator and then
 * asks for the views to be registered; creationCompleteHandler gives ViewManager its holder and
 * switches to the main screen. enter starts the store on iOS, drops the login scenes and hides the
 * battle panels. Later notices start the store again or show a card's details.
 */
#include "view/gameworld/GameworldScene.h"

#include "components/popUps/CountedMask.h"
#include "framework/log/Logger.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/ApplicationCMD.h"
#include "model/config/IOSGameConfig.h"
#include "model/ids/PanelType.h"
#include "net/PlayerMessages.h"
#include "platform/display/Stage.h"
#include "services/StageManager.h"
#include "services/notification/APNS_IOS.h"
#include "services/store/IOSAppPurchaseManager.h"
#include "shell/Controllers.h"
#include "shell/GameSceneManager.h"
#include "shell/GlobalTipsManager.h"
#include "shell/LayerManager.h"
#include "shell/PanelManager.h"
#include "shell/ShellCMD.h"
#include "shell/ViewManager.h"
#include "shell/timers/HeartManager.h"
#include "view/battle/Report.h"
#include "view/battle/Result1.h"
#include "view/battle/Result2.h"
#include "view/cards/MaskCardInfo.h"
#include "view/firstCard/CardCreateState2.h"
#include "view/gameUi/GameUILayer.h"
#include "view/guide/GuideLayer.h"

namespace brisko {
namespace {

// Added after centring, so the panel layer sits 25 units below the middle.
constexpr double PANEL_LAYER_TOP = 25;

// Runs from enter and again on GC_ENTER_SCENE; on platforms other than iOS it does nothing.
void startStore() {
    if (!VrellRuntimeDetecter::isIOS())
        return;
    // A standard exception from the store is logged and goes no further, so the player can still
    // enter the game.
    try {
        IOSAppPurchaseManager::initAppPurchaseExtension();
    } catch (const std::exception&) {
        Logger::getLogger("IOSGameworldScene").error("初始化AppPurchaseExtension失败");
    }
}

} // namespace

// The order of the calls is the stacking order: a later child is drawn over the earlier ones. The
// guide comes last and so lies above the screens, the panels and the battle report.
void GameworldScene::createChildren() {
    viewHoldLayer = add<Component>({.name = "viewHoldLayer"});
    // Something to see until the first screen is shown.
    auto* backdrop = viewHoldLayer->add(Theme::screenBackground(Theme::Scene::Harbour));
    ViewManager::getInstance().addEventListener(ViewManager::VIEW_CHANGED, backdrop, &BitmapImage::removeFromParent);
    gameUILayer = add<GameUILayer>({.name = "gameUILayer"});
    panelLayer = add<Component>({.name = "panelLayer"});
    cardCreateState = add<CardCreateState2>({.name = "cardCreateState"});
    maskCardInfo = add<MaskCardInfo>({.name = "maskCardInfo"});
    maskImage = add<CountedMask>({.name = "maskImage"});
    result1 = add<Result1>({.name = "result1", .frame = {10, 310}});
    result2 = add<Result2>({.name = "result2"});
    report = add<Report>({.name = "report", .frame = {0, 50}});
    guideLayer = add<GuideLayer>({.name = "guideLayer"});
}

void GameworldScene::init() {
    HeartManager::init();
    Group::init();
    CommandController().initialized();
    GameMessageController().initialized();
    PanelController().initialized();
    mediator_.initialized(this);
    // Dispatched last, when the controllers and the mediator have been initialised and can hear
    // what follows.
    EventBus::dispatch(ShellCMD::REGISTER_VIEWS);
}

// Unregisters the first login and role creation scenes, and hides the results and the report so
// that no battle panel is showing on entry.
void GameworldScene::enter() {
    startStore();
    PanelManager::getInstance().getPanelByID(PanelType::PANEL_CHAT, true);
    GameSceneManager::unRegisterScene(GameSceneType::FIRST_LOGIN_SCENE);
    GameSceneManager::unRegisterScene(GameSceneType::CREATEROLE_SCENE);
    maskImage->reset();
    result1->setVisible(false);
    result2->setVisible(false);
    report->setVisible(false);
}

void GameworldScene::creationCompleteHandler() {
    LayerManager::init(*this);
    placePanelLayer();

    ViewManager& views = ViewManager::getInstance();
    // The holder must be set before the first setCurrentView, since the views are to be shown in
    // it.
    views.setViewHolder(viewHoldLayer);
    // The mall is made but never shown here: its recharge panel must exist to hear the product list.
    views.setCurrentView(ViewType::MALL);
    // Sent between the two switches: the mall has been made by then, so the reply finds its
    // listener.
    PlayerCGMessage::CG_APPCHARGE_KINDS(IOSGameConfig::getAppId());
    views.setCurrentView(ViewType::MAIN);

    // GlobalTipsManager is given this scene and three of its children, not copies, so they must
    // not be used through it once the scene is gone.
    GlobalTipsManager::container = this;
    GlobalTipsManager::battleResult1 = result1;
    GlobalTipsManager::battleResult2 = result2;
    GlobalTipsManager::battleReport = report;
    APNS_IOS::getInstance().changeView();
}

// Shrinks the layer and centres it: half of the width and height freed by the scale goes on each
// side. With a scale of 0.9 on a stage of 640 by 960, x is 0.05 * 640 = 32 and y is 0.05 * 960 +
// 25 = 73.
void GameworldScene::placePanelLayer() {
    constexpr double scale = IOSGameConfig::ios_panelScaleFactor;
    panelLayer->setActualSize(Stage::getInstance().stageWidth(), Stage::getInstance().stageHeight());
    panelLayer->setScale(scale);
    panelLayer->move((1 - scale) / 2 * StageManager::stageWidth(),
                     (1 - scale) / 2 * StageManager::stageHeight() + PANEL_LAYER_TOP);
}

BusInterests GameworldScene::listResponderinterests() const {
    return {ApplicationCMD::GC_ENTER_SCENE, ApplicationCMD::GC_PRIZE_EXIST, ApplicationCMD::GC_SHOW_CARD_INFO_PANEL};
}

void GameworldScene::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ENTER_SCENE, startStore);
    // GC_PRIZE_EXIST is heard, and asks nothing of the game world.
    notice.on(ApplicationCMD::GC_SHOW_CARD_INFO_PANEL, maskCardInfo, &MaskCardInfo::show);
}

void GameworldScene::showMask(bool show) {
    maskImage->showMask(show);
}

} // namespace brisko
