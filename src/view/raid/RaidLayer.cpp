/*
 * Switches between the three raid pages and sends the requests that open the screen. The entry
 * methods only send; a page comes to the front when its answer arrives. The pages listen for the
 * same notices and fill themselves, so this class needs no data from them.
 */
#include "view/raid/RaidLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/PowerenemyMessages.h"
#include "shell/GameSceneManager.h"
#include "shell/ViewManager.h"
#include "view/gameUi/GameUILayer.h"
#include "view/gameworld/GameworldScene.h"
#include "view/raid/RaidBoss.h"
#include "view/raid/RaidBossList.h"
#include "view/raid/RaidInvite.h"

namespace brisko {

RaidLayer& RaidLayer::instance() {
    return *ViewManager::getInstance().getView<RaidLayer>(ViewType::RAID, true);
}

void RaidLayer::createChildren() {
    add(Theme::screenBackground(SCENE));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    raidbosspanel = add<RaidBossList>({.name = "raidbosspanel", .frame = Theme::screen});
    raidinvitepanel = add<RaidInvite>({.name = "raidinvitepanel", .frame = Theme::screen, .visible = false});
    // Added last, so it lies in front of the attackers' page while both are visible.
    raidboss = add<RaidBoss>({.name = "raidboss", .frame = Theme::screen, .visible = false});
    mediator_.initialized(this);
}

void RaidLayer::onshowfrommainlayer() {
    PowerenemyCGMessage::CG_POWER_ENEMY_LIST();
}

void RaidLayer::onshowfromtasklayer() {
    // The view passed here is the one the player came from, to which the boss panel later returns.
    PowerenemyCGMessage::CG_POWER_ENEMY_FROM_TASK(ViewType::TASK);
}

void RaidLayer::onshowfromtomblayer() {
    PowerenemyCGMessage::CG_POWER_ENEMY_FROM_EXPLORE(ViewType::ROB_TOMB);
}

void RaidLayer::onshowfromclimblayer() {
    // Uses the same request as the tomb screen; only the view to return to differs.
    PowerenemyCGMessage::CG_POWER_ENEMY_FROM_EXPLORE(ViewType::CLIMB);
}

BusInterests RaidLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_POWER_ENEMY_BATTLE_LIST, ApplicationCMD::GC_POWER_ENEMY_PANEL,
            ApplicationCMD::GC_POWER_ENEMY_LIST};
}

void RaidLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_POWER_ENEMY_BATTLE_LIST, [this] { showOnly(raidinvitepanel); });
    notice.on(ApplicationCMD::GC_POWER_ENEMY_PANEL, [this] {
        setBulletinVisible(false);
        showOnly(raidboss);
    });
    notice.on(ApplicationCMD::GC_POWER_ENEMY_LIST, [this] { showOnly(raidbosspanel); });
}

void RaidLayer::showOnly(const BaseView* page) {
    // Hides the other two in the same pass, so one page is left visible whatever was open before.
    for (BaseView* each : std::initializer_list<BaseView*>{raidbosspanel, raidinvitepanel, raidboss})
        each->setVisible(each == page);
}

void setBulletinVisible(bool visible) {
    auto* world = GameSceneManager::getGameScene<GameworldScene>(GameSceneType::GAMEWORLD_SCENE, true);
    world->gameUILayer->Bulletin->setVisible(visible);
}

QString bossLevelText(int level, int maxLevel) {
    // Only equality gives the word: with a highest level of 30, level 30 reads as the word and 29
    // as its figures.
    return level == maxLevel ? tr("RaidLayer.raidMAX") : QString::number(level);
}

} // namespace brisko
