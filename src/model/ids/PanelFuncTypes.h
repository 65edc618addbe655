/*
 * Fixes the numbers that stand for panel functions, in three groups whose ranges don't overlap:
 * 201 to 252 for buildings, 11 to 34 for the player's own menus, and 1 to 4 with 601 to 603
 * between players. A number therefore identifies one function across all three groups. The numbers
 * are shared with the server, so one changed here alone no longer matches what it sends. They are
 * not `ViewType` ids, although 1, 2 and 11 occur in both: 11 is GAME_MAIN_CITY here and ESCORT
 * there.
 */
#pragma once

namespace brisko {

// The function ids by which the server makes the panels of a group visible.

/// Functions of the buildings.
struct BuildingFuncType {
    // Up to 251, each building's block starts at a number ending in 1 or 6, which leaves gaps such
    // as 205 between blocks.
    static constexpr int MAIN_CITY_LEVY = 201;
    static constexpr int MAIN_CITY_OFFICE = 202;
    static constexpr int MAIN_CITY_CHILD = 203;
    static constexpr int MAIN_CITY_MOVE = 204;
    static constexpr int CAMP_RECRUIT = 206;
    static constexpr int CAMP_FREE_RECRUIT = 207;
    static constexpr int MARKET_BUY_FOOD = 211;
    static constexpr int SHOP_ITEM_LIST = 216;
    static constexpr int SHOP_REPOSITORY = 217;
    static constexpr int SHOP_STRENGTHEN = 218;
    static constexpr int SHOP_DELEGATE = 219;
    static constexpr int PARADE_TRAINING = 221;
    static constexpr int PARADE_LEARNING = 222;
    static constexpr int PARADE_SKILL_MATRIX = 223;
    static constexpr int PARADE_SOLDIER_MATRIX = 224;
    static constexpr int TECH_TECH_LIST = 226;
    static constexpr int TECH_SHIP_BUILDING = 227;
    static constexpr int LOGISTICS_TRADE = 231;
    static constexpr int POSEIDON_WORSHIP = 251;
    static constexpr int SOUL_ARRANGE = 252;
};

/// Functions of the player's own menus.
struct HumanFuncType {
    static constexpr int GAME_MAIN_CITY = 11;
    static constexpr int GAME_MISSION = 12;
    static constexpr int GAME_DISTRICT = 13;
    static constexpr int GAME_WORLD = 14;
    static constexpr int GAME_FARM = 15;
    static constexpr int HUMAN_HIRE_PET = 21;
    static constexpr int HUMAN_EQUIP = 22;
    static constexpr int HUMAN_ARRAY = 23;
    static constexpr int HUMAN_MAIN_QUEST = 24;
    static constexpr int HUMAN_DAILY_QUEST = 25;
    static constexpr int HUMAN_ACTIVITY = 26;
    static constexpr int HUMAN_GUILD = 27;
    static constexpr int HUMAN_TOUR_GUIDE = 28;
    static constexpr int HUMAN_ARENA = 29;
    static constexpr int HUMAN_ESCORT = 30;
    static constexpr int HUMAN_SPECIAL_QUEST = 31;
    static constexpr int HUMAN_RELATION = 32;
    // 33 is not assigned in this group.
    static constexpr int HUMAN_LIVENESS = 34;
};

/// Functions between players.
struct RelationFunType {
    static constexpr int RELATION_FRIEND = 1;
    static constexpr int RELATION_APPLY = 2;
    static constexpr int RELATION_PROTECTED = 3;
    static constexpr int RELATION_ATTENTION = 4;
    static constexpr int ENERGY_POOL = 601;
    static constexpr int RELATION_WORSHIP = 602;
    static constexpr int RELATION_MAPCOLLECT = 603;
};

} // namespace brisko
