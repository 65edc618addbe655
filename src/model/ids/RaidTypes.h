#pragma once

namespace brisko {

/// How the fight against a raid boss stands.
struct RaidState {
    static constexpr int FIGHTING = 0;
    static constexpr int WON = 1;
    static constexpr int LOST = 2;
};

/// What a raid boss holds for the player.
struct RaidAward {
    static constexpr int NONE = 1;
    static constexpr int UNAVAILABLE = 2;
    static constexpr int CLAIMABLE = 3;
};

} // namespace brisko
