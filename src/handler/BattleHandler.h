#pragma once

class QString;

namespace brisko {

/// The report of a battle that plays at once, whichever screen began it.
struct BattleHandler {
    static void GC_PLAY_BATTLE_REPORT(const QString& report, int unused);
};

} // namespace brisko
