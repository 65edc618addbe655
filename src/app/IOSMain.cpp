/*
 * Sets up the root of the game once it is on the stage: the scenes are registered, the loading
 * scene is shown and reported, and the stage gets a click handler and a hidden box for tips. The
 * scene manager holds the classes under their types, and the tips manager holds pointers to the
 * box and its parts.
 */
#include "app/IOSMain.h"

#include "app/Modules.h"
#include "components/Theme.h"
#include "framework/managers/ReportManager.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"
#include "services/EmbedResource.h"
#include "services/StageManager.h"
#include "shell/GameSceneManager.h"
#include "shell/GlobalTipsManager.h"
#include "view/battle/BattleScene.h"
#include "view/loading/LoadingScene.h"
#include "view/login/CreateRoleScene.h"
#include "view/login/IOSRegisterScene.h"

namespace brisko {
namespace {

// The part of the tip panel that stretches: 162 wide and 9 high, starting 5 from the left and the
// top. The corners around it keep their size.
constexpr QRect TIP_GRID{5, 5, 162, 9};

void registerScenes() {
    GameSceneManager::registerScene(GameSceneType::LOADING_SCENE, classOf<LoadingScene>);
    GameSceneManager::registerScene(GameSceneType::REGISTE_SCENE, classOf<IOSRegisterScene>);
    // The scene class of a module is asked from an instance, so a temporary one is made just for
    // the question.
    GameSceneManager::registerScene(GameSceneType::LOGIN_SCENE, Login().getSceneClass());
    GameSceneManager::registerScene(GameSceneType::GAMEWORLD_LOADING_SCENE, GamewordLoading().getSceneClass());
    GameSceneManager::registerScene(GameSceneType::CREATEROLE_SCENE, classOf<CreateRoleScene>);
    GameSceneManager::registerScene(GameSceneType::BATTLE_SCENE, classOf<BattleScene>);
}

void dropFocusOutsideText(const MouseEvent& click) {
    // A target that is not a text field, or none at all, makes the cast null and takes the focus
    // away.
    if (!dynamic_cast<TextField*>(click.target()))
        Stage::getInstance().setFocus(nullptr);
}

void addTipBox() {
    auto* box = Stage::getInstance().addNew<Group>();
    box->setName("groupTips");
    // Hidden until there is a tip; taps pass through it so that it blocks nothing beneath.
    box->setVisible(false);
    letTapsThrough(*box);
    GlobalTipsManager::groupTips = box;
    GlobalTipsManager::tipsPanel =
        box->add(Theme::picture(EmbedResource::GlobalTipsPanel()), {.frame = {0, 0, 253, 33}});
    GlobalTipsManager::tipsPanel->setScale9Rect(TIP_GRID);
    GlobalTipsManager::txtTips =
        box->add(Theme::paragraph({}, Theme::body.sized(24).withMarkup()), {.frame = {0, 0, 540}});
}

} // namespace

void IOSMain::onCreated() {
    // The work waits for this event because start needs stage().
    addEventListener(Event::ADDED_TO_STAGE, this, &IOSMain::start);
}

void IOSMain::start() {
    StageManager::init(this);
    // Must come before the next line, which asks for a scene by its type.
    registerScenes();
    GameSceneManager::setCurrentScence(GameSceneType::LOADING_SCENE);
    ReportManager::report(ReportManager::LOADING_INITIALIZED);
    stage()->addEventListener(MouseEvent::CLICK, &dropFocusOutsideText);
    addTipBox();
}

double IOSMain::width() const {
    return Theme::screen.width;
}

} // namespace brisko
