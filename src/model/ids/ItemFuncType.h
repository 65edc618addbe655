#pragma once

namespace brisko {

/// What using a bag item does.
struct ItemFuncType {
    static constexpr int ADD_ABS_VIM = 1;      ///< adds stamina points
    static constexpr int ADD_ABS_SKILL = 2;    ///< adds attack points
    static constexpr int ADD_FACTOR_VIM = 3;   ///< restores a share of stamina
    static constexpr int ADD_FACTOR_SKILL = 4; ///< restores a share of attack points
    static constexpr int ADD_GOLD = 5;
    static constexpr int ADD_ITEM_PACK = 6;
};

} // namespace brisko
