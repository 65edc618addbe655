/*
 * Keeps the record's result and photos first, then runs the intro at once or after the opponent's
 * splash.
 */
#include "view/battle/SingleBattle.h"

#include "view/battle/BattleRecord.h"
#include "view/battle/YuDi.h"

namespace brisko {

void SingleBattle::refresh(const BattleRecord& record, int splashKind) {
    take(record);
    if (splashKind == YuDi::NONE)
        startIntro();
    else
        yudi->introduce(record.enemyInfo, splashKind, {this, &SingleBattle::startIntro});
}

} // namespace brisko
