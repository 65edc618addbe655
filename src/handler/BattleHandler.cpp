#include "handler/BattleHandler.h"

#include "view/battle/BattleScene.h"

namespace brisko {

void BattleHandler::GC_PLAY_BATTLE_REPORT(const QString& report, int) {
    BattleScene::start(report);
}

} // namespace brisko
