/*
 * Switches to the game world as soon as it is entered and loads the remaining art behind it. Only
 * the first entry registers the game world and starts the loader; later ones just switch. The
 * loader's callbacks go on working after the switch, registering each library as it arrives.
 */
#include "view/loading/GamewordLoadingScene.h"

#include "components/figures/BaseLoadingBar.h"
#include "framework/managers/ReportManager.h"
#include "model/locale/LocaleManager.h"
#include "platform/display/Stage.h"
#include "services/ResourceDomain.h"
#include "shell/GameSceneManager.h"
#include "view/gameworld/GameworldScene.h"
#include "view/loading/ArtLibraries.h"

namespace brisko {
namespace {

constexpr double BAR_Y = 500;
/// Tells the beacons of this batch from those of the first.
constexpr int SECOND_BATCH = 1;

void reportComplete() {
    ReportManager::report(ReportManager::loadComplete, SECOND_BATCH);
}

} // namespace

void GamewordLoadingScene::onCreated() {
    // LoadingScene stores this picture once it has loaded it; without it the bar stands alone.
    if (ResourceDomain::loadingBg)
        addChild(ResourceDomain::loadingBg);

    bar = addNew<BaseLoadingBar>();
    bar->setTrackSkin(Skin::embedded(LOADING_TRACK));
    bar->setBarSkin(Skin::embedded(LOADING_FILL));
    bar->setOffsetX(LOADING_FILL_OFFSET.x());
    bar->setOffsetY(LOADING_FILL_OFFSET.y());

    const QSizeF screen = Stage::getInstance().rect().size();
    const QSizeF design = Stage::DESIGN_SIZE;
    // The design size counts only when the screen exceeds it both ways. Were the design 640 by
    // 960, a 768 by 1024 screen would use the design size, but a 640 by 1136 one would keep its
    // own, giving a vertical scale of about 1.18.
    const QSizeF room = screen.width() > design.width() && screen.height() > design.height() ? design : screen;
    bar->setScaleX(room.width() / design.width());
    bar->setScaleY(room.height() / design.height());
    bar->setPosition({(room.width() - bar->width()) / 2, BAR_Y});
}

void GamewordLoadingScene::enter() {
    // The exchange sets the flag and yields its old value, so the first call falls through and
    // each later one returns here.
    if (std::exchange(initialised_, true))
        return GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);

    ReportManager::report(ReportManager::INIT_GAMEWORLD);
    GameSceneManager::registerScene(GameSceneType::GAMEWORLD_SCENE, classOf<GameworldScene>);
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    reportComplete();
    loadRemainingLibraries();
}

void GamewordLoadingScene::loadRemainingLibraries() {
    ReportManager::report(ReportManager::loadBegin, SECOND_BATCH);
    // Shared with the loader, which still needs the list after this function has returned.
    const auto queue = std::make_shared<QueueList>();
    for (const char* name : {"friendAssets", "bagItemAssets", "cardAssets", "taskAssets"})
        enqueueLibrary(*queue, name, true, tr("GamewordLoadingScene.gameAssets"));

    // This callback captures nothing and so does not depend on the scene, whereas the progress
    // callback draws on the bar and is handed over together with this.
    const auto onLoaded = [](const QueueItem& item, const Content& content) { registerLibrary(item.id, content); };
    const auto onProgress = [this](const QueueProgress& progress, const QueueItem& item) {
        showProgress(*bar, progress, item);
    };
    // By the end the player may be in a battle or back at the login, so no scene is switched then.
    make<MiniQueueLoader>()->startQueue(
        queue, {.onItemComplete = onLoaded, .onAllComplete = &reportComplete, .onProgress = {this, onProgress}});
}

} // namespace brisko
