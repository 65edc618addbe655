#pragma once

#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

/// The functions of the server's menus.
struct GameFuncType {
    // clang-format off
    BRISKO_NAMED_IDS(GameFuncType,
        NULL_ = 0,
        MAIN = 101,
        TASK = 102,
        ENHANCE = 103,
        TREASURE = 104,
        ARRAY = 105,
        MALL = 106,
        CARD = 107,
        JUDGE = 108,
        INFO = 109,
        FRIEND = 110,
        WISH = 111,
        ROB_TOMB = 112,
        ARENA = 113,
        BAG_ITEM = 114,
        GM = 115,
        GAME_SET = 116,
        QUICKER_BIND = 117,
        NOTICE = 118,
        POPULARIZE = 119,
        POWERENEMY_FINISH = 121,
        POWERENEMY_DOING = 122,
        CLIMB = 124,
        RANK = 125);
    // clang-format on

    /// The menu text, which also names the picture of the function's button.
    static QString getString(int funcId);
    static QString getToolTip(int funcId);
};

} // namespace brisko
