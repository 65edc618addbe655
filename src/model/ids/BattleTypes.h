#pragma once

namespace brisko {

/// How a battle is played back.
struct BattleType {
    static constexpr int SINGLE = 0;
    static constexpr int SINGLE_WITH_SPLASH = 1;
    static constexpr int MULTI = 2;
    static constexpr int MULTI_WITH_SPLASH = 3;
    /// Round by round, with nine heads.
    static constexpr int BOSS_SINGLE = 4;
    /// Round by round, with five heads.
    static constexpr int BOSS_MULTI = 5;
    /// Plays just as `BOSS_SINGLE` does.
    static constexpr int BOSS_SINGLE_2 = 6;

    static constexpr bool hasRounds(int type) { return type >= BOSS_SINGLE && type <= BOSS_SINGLE_2; }
};

/// Where a battle came from, which decides the buttons under its result.
struct BattleSource {
    /// OK alone.
    static constexpr int PLAIN = 0;
    /// Fight again, and the lineups.
    static constexpr int ARENA = 1;
    /// OK, and the lineups.
    static constexpr int COMPARED = 2;
    static constexpr int COMPARED_2 = 3;
    /// As the arena, until something drops.
    static constexpr int PLUNDER = 4;
};

struct DropKind {
    static constexpr int HERO = 1;
    static constexpr int EQUIPMENT = 2;
    static constexpr int ITEM = 3;
};

} // namespace brisko
