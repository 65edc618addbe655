#pragma once

namespace brisko {

/// The player's figures that the server changes one at a time.
struct RoleProperties {
    static constexpr int VIP_LEVEL = 1;
    static constexpr int LEVEL = 2;
    static constexpr int EXP = 3;
    static constexpr int MAXEXP = 4;
    static constexpr int DIAMOND = 5;
    static constexpr int GOLD = 6;
    static constexpr int CURVIM = 7; ///< stamina
    static constexpr int MAXVIM = 8;
    static constexpr int CURKILL = 9; ///< attack points
    static constexpr int MAXKILL = 10;
    static constexpr int AVOIDWAR = 11; ///< protection
};

} // namespace brisko
