/*
 * Numbers the screens of the game world. `GameFuncModelLocator::funcID2ViewType` returns a
 * function id unchanged, so wherever a function opens a screen, its number here must equal the one
 * in `GameFuncType`, even if the names differ: GAME_SET and SETTING are both 116.
 */
#pragma once

namespace brisko {

/// The screens of the game world. A server function id equals the id of the screen it opens.
struct ViewType {
    static constexpr int WORLD = 0;
    static constexpr int FARM = 1;
    static constexpr int AREA = 2;
    static constexpr int TEAM_WAR = 6;
    static constexpr int SILVERORE = 7;
    static constexpr int SCHEDULE_WAR = 8;
    static constexpr int MINE_WAR = 9;
    static constexpr int ESCORT = 11;
    static constexpr int MAIN = 101;
    static constexpr int TASK = 102;
    static constexpr int ENHANCE = 103;
    static constexpr int TREASURE = 104;
    static constexpr int ARRAY = 105;
    static constexpr int MALL = 106;
    static constexpr int CARD = 107;
    static constexpr int JUDGE = 108;
    static constexpr int INFO = 109;
    static constexpr int FRIEND = 110;
    static constexpr int WISH = 111;
    static constexpr int ROB_TOMB = 112;
    static constexpr int ARENA = 113;
    static constexpr int BAG_ITEM = 114;
    static constexpr int GM = 115;
    static constexpr int SETTING = 116;
    static constexpr int POPULARIZE = 119;
    static constexpr int WORLDSCENE = 120;
    // The function with this number is POWERENEMY_FINISH.
    static constexpr int RAID = 121;
    static constexpr int CLIMB = 124;
    static constexpr int RANK = 125;
    static constexpr int CARDUPGRADE = 126;
    // `GameFuncType` has no function with this number, nor with those of WORLDSCENE and
    // CARDUPGRADE.
    static constexpr int MONTHREWARD = 300;
};

} // namespace brisko
