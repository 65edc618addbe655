/*
 * Chooses the view that plays a battle report and prepares what is shown afterwards. play() puts
 * all four views away, decodes the text, fills the pop-ups, and then either starts one view or
 * ends the battle at once. The record lives only as long as play(), so a view has to copy what it
 * needs later.
 */
#include "view/battle/BattleScene.h"

#include "framework/log/Logger.h"
#include "model/ids/BattleTypes.h"
#include "shell/GameSceneManager.h"
#include "shell/GlobalTipsManager.h"
#include "view/battle/BattleEnd.h"
#include "view/battle/BattleReport.h"
#include "view/battle/BossBattle.h"
#include "view/battle/MultiBattle.h"
#include "view/battle/Report.h"
#include "view/battle/ResultPopUp.h"
#include "view/battle/SingleBattle.h"
#include "view/battle/YuDi.h"

namespace brisko {
namespace {

constexpr int LOGGED_CHARACTERS = 200;

// Must run before the playback: when that ends, endBattle() gets only the number of the result and
// opens a pop-up that is already filled. The report must have a summary, which is read here
// without a check.
void fillPopUps(const BattleReport& report) {
    const BattleRecord& record = report.record;
    if (ResultPopUp* popUp = resultPopUp(record.result))
        popUp->refresh(*report.summary);
    if (Report* lineups = GlobalTipsManager::battleReport) {
        lineups->refresh(report.summary->isWin, record.selfInfo.name, record.enemyInfo.name, report.own.level,
                         report.enemy.level, report.own.rows, report.enemy.rows);
    }
}

} // namespace

void BattleScene::createChildren() {
    singleBattle = add<SingleBattle>({.name = "singleBattle"});
    multiBattle = add<MultiBattle>({.name = "multiBattle"});
    bossSingleBattle = add<BossSingleBattle>({.name = "bossSingleBattle"});
    bossMultiBattle = add<BossMultiBattle>({.name = "bossMultiBattle"});
}

void BattleScene::start(const QString& report) {
    GameSceneManager::setCurrentScence(GameSceneType::BATTLE_SCENE);
    GameSceneManager::getGameScene<BattleScene>(GameSceneType::BATTLE_SCENE, true)->play(report);
}

void BattleScene::play(const QString& text) {
    clear();
    const BattleReport report = BattleReport::decode(text);
    if (report.summary)
        fillPopUps(report);
    if (report.type)
        return startView(*report.type, report.record);
    Logger::getLogger("BattleScene").error("cannot play the battle report:", text.left(LOGGED_CHARACTERS));
    // With a summary the filled pop-up opens straight away; without one the player goes back with
    // no pop-up.
    endBattle(report.summary ? std::optional(report.record.result) : std::nullopt);
}

void BattleScene::startView(int type, const BattleRecord& record) {
    // The splash kind is passed on only where a case gives one; the other views are refreshed with
    // the record alone.
    const auto show = [&record](auto* view, auto... splashKind) {
        view->refresh(record, splashKind...);
        view->setVisible(true);
    };
    switch (type) {
    case BattleType::SINGLE: return show(singleBattle);
    case BattleType::SINGLE_WITH_SPLASH: return show(singleBattle, YuDi::CHALLENGER);
    case BattleType::MULTI: return show(multiBattle);
    case BattleType::MULTI_WITH_SPLASH: return show(multiBattle, YuDi::FLEET);
    case BattleType::BOSS_MULTI: return show(bossMultiBattle);
    // The type has passed playableType(), so what is left here is a known type that no case above
    // names.
    default: return show(bossSingleBattle);
    }
}

void BattleScene::clear() {
    // The fold puts the views away one after another, each hidden before it is cleared.
    const auto putAway = [](auto*... views) { ((views->setVisible(false), views->clear()), ...); };
    putAway(singleBattle, multiBattle, bossSingleBattle, bossMultiBattle);
}

} // namespace brisko
