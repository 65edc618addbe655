/*
 * Numbers the scenes from 0 to 10 without a gap. The constants are plain ints, so the compiler
 * can't tell a scene number from a `ViewType` id, such as 1 for FARM.
 */
#pragma once

namespace brisko {

/// The scenes of the scene registry.
struct GameSceneType {
    static constexpr int LOADING_SCENE = 0;
    static constexpr int LOGIN_SCENE = 1;
    static constexpr int GAMEWORLD_LOADING_SCENE = 2;
    static constexpr int GAMEWORLD_SCENE = 3;
    static constexpr int CREATEROLE_SCENE = 4;
    static constexpr int BATTLE_SCENE = 5;
    static constexpr int FIRST_LOGIN_SCENE = 6;
    static constexpr int REGISTE_SCENE = 7;
    static constexpr int OPTION_SERVER_SCENE = 8;
    static constexpr int MODIFY_PASSWORD_SCENE = 9;
    static constexpr int REGET_PASSWORD_SCENE = 10;
};

} // namespace brisko
