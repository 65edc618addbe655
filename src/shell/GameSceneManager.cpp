/*
 * Keeps one scene on the screen and swaps it for another, either at once with setCurrentScence()
 * or with a half-second move by changeCurrentScene(). Scenes come from a registry, so a type must
 * be registered before it is shown. During a move the old scene waits in `leaving` until its tween
 * ends or another change cuts it short. Both ways go through makeCurrent() and then enter(), which
 * comes last because a scene may switch to another while it is being entered.
 */
#include "shell/GameSceneManager.h"

#include "components/Tools.h"
#include "framework/app/IScene.h"
#include "platform/core/Singleton.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "services/StageManager.h"
#include "services/sound/SoundManager.h"

namespace brisko {
namespace {

constexpr double TRANSITION_SECONDS = 0.5;
constexpr double FADE_IN_X = 12;

struct Scenes {
    LazyRegistry registry;
    /// Kept beyond its registration, since each visit to role creation builds a new scene.
    std::optional<LazyRegistry::Entry> roleCreation;
    Ref<DisplayObject> current;
    Ref<DisplayObject> leaving;
    // setCurrentScence() alone writes this one, while makeCurrent() writes shownType for both
    // kinds of change. After a changeCurrentScene() the two can therefore differ.
    int currentType = GameSceneType::LOADING_SCENE;
    int shownType = GameSceneType::LOADING_SCENE;
};

Scenes& scenes() {
    return immortal<Scenes>();
}

Ref<DisplayObject> sceneToShow(int type) {
    if (!scenes().registry.has(type))
        throw std::logic_error("unknow gameSceneType, please register the scene first!!");
    return scenes().registry.get(type, true);
}

// Other scene types leave the music that is playing as it is.
void playMusicOf(int type) {
    if (type == GameSceneType::GAMEWORLD_SCENE)
        SoundManager::getInstance().playBackGroundSound("bg.mp3");
    else if (type == GameSceneType::BATTLE_SCENE)
        SoundManager::getInstance().playBackGroundSound("fightBG.mp3");
}

/// Takes a scene off the screen and undoes whatever a transition did to it.
void putAway(DisplayObject& scene) {
    // First of all, since a running tween would go on changing the position and alpha that are
    // reset below.
    Tween::killTweensOf(&scene);
    scene.removeFromParent();
    scene.setPosition({0, 0});
    scene.setAlpha(1);
}

void finishLeaving() {
    // The slot is emptied before the scene is put away, so a further call finds nothing to do.
    if (const Ref<DisplayObject> leaving = std::exchange(scenes().leaving, nullptr))
        putAway(*leaving);
}

void makeCurrent(int type, DisplayObject& scene) {
    // The wanted scene may still be on its way out, as when A is sliding away for B and
    // setCurrentScence() asks for A again. Its exit tween must end here, or it would later take
    // the new current scene off the screen.
    if (scenes().leaving == &scene)
        finishLeaving();
    scenes().current = &scene;
    scenes().shownType = type;
    StageManager::root->addChild(&scene);
}

void enter(DisplayObject& scene) {
    // A registered scene must implement IScene; the reference cast throws std::bad_cast otherwise.
    dynamic_cast<IScene&>(scene).enter();
    // Entering may already have led on to another scene.
    if (scenes().current == &scene)
        Tools::addPanelBitmapData(&scene);
}

/// The way both scenes travel; 0 for a move that is no slide.
double slideOf(std::string_view moveType) {
    const double width = StageManager::root->width();
    // With a width of 960, RIGHT gives 960: the old scene travels from 0 to 960 while the new one
    // comes from -960 to 0. LEFT mirrors this.
    return moveType == SceneMoveType::RIGHT ? width : moveType == SceneMoveType::LEFT ? -width : 0;
}

void moveOut(DisplayObject& scene, std::string_view moveType, double slide) {
    if (moveType == SceneMoveType::ALPHA)
        Tween::to(&scene, TRANSITION_SECONDS, {.alpha = 0}).then(&finishLeaving);
    else if (slide != 0)
        Tween::to(&scene, TRANSITION_SECONDS, {.x = slide}).then(&finishLeaving);
}

void moveIn(DisplayObject& scene, std::string_view moveType, double slide) {
    if (moveType == SceneMoveType::ALPHA) {
        scene.setX(FADE_IN_X);
        scene.setAlpha(0);
        Tween::to(&scene, TRANSITION_SECONDS, {.alpha = 1});
    } else if (slide != 0) {
        scene.setX(-slide);
        Tween::to(&scene, TRANSITION_SECONDS, {.x = 0});
    }
}

} // namespace

void GameSceneManager::registerScene(int type, const LazyRegistry::Entry& entry) {
    scenes().registry.set(type, entry);
    if (type == GameSceneType::CREATEROLE_SCENE)
        scenes().roleCreation = entry;
}

void GameSceneManager::unRegisterScene(int type) {
    scenes().registry.remove(type);
}

bool GameSceneManager::hasGameScene(int type) {
    return scenes().registry.has(type);
}

DisplayObject* GameSceneManager::find(int type, bool create) {
    if (!hasGameScene(type))
        throw std::logic_error("getGameScene::unknow gameSceneType, please register the scene first!!");
    return scenes().registry.get(type, create);
}

void GameSceneManager::setCurrentScence(int type) {
    scenes().currentType = type;
    // Type and music are set before the scene is looked up, so they change even if that scene is
    // already showing.
    playMusicOf(type);
    const Ref<DisplayObject> scene = sceneToShow(type);
    const Ref<DisplayObject> previous = scenes().current;
    if (scene == previous)
        return;
    if (previous) {
        dynamic_cast<IScene&>(*previous).exit();
        Tools::clearPanelBitmapData(previous);
        // The old scene leaves the screen at once, and a move that was still bringing it in is
        // stopped.
        putAway(*previous);
    }
    makeCurrent(type, *scene);
    enter(*scene);
}

void GameSceneManager::changeCurrentScene(int type, std::string_view moveType) {
    const Ref<DisplayObject> scene = sceneToShow(type);
    const Ref<DisplayObject> previous = scenes().current;
    if (scene == previous)
        return;
    // There is room for one leaving scene only. If A is still moving out for B when C is asked
    // for, A is put away now and B takes its place.
    finishLeaving();
    const double slide = slideOf(moveType);
    if (previous) {
        scenes().leaving = previous;
        dynamic_cast<IScene&>(*previous).exit();
        // The old scene may itself still be moving in; that tween would pull against the one that
        // takes it out.
        Tween::killTweensOf(previous);
        moveOut(*previous, moveType, slide);
    }
    makeCurrent(type, *scene);
    moveIn(*scene, moveType, slide);
    enter(*scene);
}

void GameSceneManager::backToLogin() {
    changeCurrentScene(GameSceneType::LOGIN_SCENE, SceneMoveType::RIGHT);
}

void GameSceneManager::enterScene(int type, const Callback<>& onReady) {
    // Done on every call, whichever scene is wanted, so that the next visit to role creation
    // starts afresh.
    if (scenes().roleCreation)
        scenes().registry.set(GameSceneType::CREATEROLE_SCENE, *scenes().roleCreation);
    // Every scene is compiled in, so for an unknown one there is no module that the loading scene could fetch.
    if (!hasGameScene(type))
        return setCurrentScence(GameSceneType::LOADING_SCENE);
    setCurrentScence(type);
    // Runs after the scene has been entered, or straight away if it was already current.
    onReady();
}

int GameSceneManager::currentScenceType() {
    return scenes().currentType;
}

int GameSceneManager::shownSceneType() {
    return scenes().shownType;
}

} // namespace brisko
