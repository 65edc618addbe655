/*
 * Ties the replies of the battle, quest, tower, tomb, raid, arena and treasure modules to what
 * they set off, with one table for each receiver class. A reply whose values already suit the
 * listeners is published unchanged; the others pass through a handler first. An unqualified name
 * is the message as it comes over the wire, while the same name under ApplicationCMD is the bus
 * key, and under a handler it is the function that reacts.
 */
#include "handler/BattleHandler.h"
#include "handler/ClimbHandler.h"
#include "handler/ExploreHandler.h"
#include "handler/PowerenemyHandler.h"
#include "handler/QuestHandler.h"
#include "handler/TreasureHandler.h"
#include "handler/decoders/Routing.h"
#include "net/ArenaMessages.h"
#include "net/BattleMessages.h"
#include "net/ClimbMessages.h"
#include "net/ExploreMessages.h"
#include "net/PowerenemyMessages.h"
#include "net/QuestMessages.h"
#include "net/TreasureMessages.h"

namespace brisko {

// The module's single reply goes to its handler and is not published from here.
void BattleGCMessage::collectObservers() {
    react(GC_PLAY_BATTLE_REPORT, BattleHandler::GC_PLAY_BATTLE_REPORT);
}

// To publish a reply, its key must carry exactly the message's types, so a change to a message's
// fields has to be made in its key as well.
void QuestGCMessage::collectObservers() {
    publish(GC_ALL_CITY_LIST, ApplicationCMD::GC_ALL_CITY_LIST);
    publish(GC_CITY_DETAIL, ApplicationCMD::GC_CITY_DETAIL);
    publish(GC_QUEST_EXEC_RESULT, ApplicationCMD::GC_QUEST_EXEC_RESULT);
    // Needs a handler because the raw reward and its growth must become one wrapped card before
    // screens get them. The fragment and experience rewards below carry no such pair and go
    // straight to the bus.
    react(GC_QUEST_CARD_REWARD, QuestHandler::GC_QUEST_CARD_REWARD);
    publish(GC_QUEST_FRAGMENT_REWARD, ApplicationCMD::GC_QUEST_FRAGMENT_REWARD);
    publish(GC_QUEST_EXP_GOLE_REWARD, ApplicationCMD::GC_QUEST_EXP_GOLE_REWARD);
    publish(GC_MISSION_DETAIL_NEW, ApplicationCMD::GC_MISSION_DETAIL_NEW);
    // Goes through the handler because the event has another order of values than the wire.
    // Publishing it directly would still compile if the types matched, but would give listeners
    // the wrong numbers.
    react(GC_MISSION_PASSED_INFO_NEW, QuestHandler::GC_MISSION_PASSED_INFO_NEW);
    publish(GC_QUEST_BATTLE_REPORT_NEW, ApplicationCMD::GC_QUEST_BATTLE_REPORT_NEW);
    publish(GC_POWERENEMY_QUEST_EXP_GOLE_REWARD, ApplicationCMD::GC_POWERENEMY_QUEST_EXP_GOLE_REWARD);
}

// Two replies, the card reward and the reward list, pass through ClimbHandler; the rest of the
// tower's replies go to the bus as they are.
void ClimbGCMessage::collectObservers() {
    publish(GC_TOWER_LIST, ApplicationCMD::GC_TOWER_LIST);
    publish(GC_TOWER_MODEL_LIST, ApplicationCMD::GC_TOWER_MODEL_LIST);
    publish(GC_TOWER_QUEST_BATTLE_REPORT, ApplicationCMD::GC_TOWER_QUEST_BATTLE_REPORT);
    react(GC_TOWER_QUEST_CARD_REWARD, ClimbHandler::GC_TOWER_QUEST_CARD_REWARD);
    publish(GC_TOWER_QUEST_DATA_REWARD, ApplicationCMD::GC_TOWER_QUEST_DATA_REWARD);
    publish(GC_TOWER_QUEST_DETAIL, ApplicationCMD::GC_TOWER_QUEST_DETAIL);
    publish(GC_TOWER_QUEST_EXP_GOLE_REWARD, ApplicationCMD::GC_TOWER_QUEST_EXP_GOLE_REWARD);
    publish(GC_TOWER_QUEST_FRAGMENT_REWARD, ApplicationCMD::GC_TOWER_QUEST_FRAGMENT_REWARD);
    publish(GC_TOWER_QUEST_PASSED_INFO, ApplicationCMD::GC_TOWER_QUEST_PASSED_INFO);
    publish(GC_TOWER_QUEST_LIST, ApplicationCMD::GC_TOWER_QUEST_LIST);
    publish(GC_TOWER_QUEST_REWATD_END, ApplicationCMD::GC_TOWER_QUEST_REWATD_END);
    react(GC_TOWER_REWATD_LIST, ClimbHandler::GC_TOWER_REWATD_LIST);
    publish(GC_CLIMB_POWERENEMY, ApplicationCMD::GC_CLIMB_POWERENEMY);
}

// Follows the quest table: only the card reward needs converting, and it leaves its handler as an
// event under the same name.
void ExploreGCMessage::collectObservers() {
    publish(GC_EXPLORE_FRIEND_LIST, ApplicationCMD::GC_EXPLORE_FRIEND_LIST);
    publish(GC_EXPLORE_GRAVE_DETAIL, ApplicationCMD::GC_EXPLORE_GRAVE_DETAIL);
    publish(GC_EXPLORE_COMPLETE_INFO, ApplicationCMD::GC_EXPLORE_COMPLETE_INFO);
    publish(GC_EXPLORE_TEAM_INFO, ApplicationCMD::GC_EXPLORE_TEAM_INFO);
    publish(GC_ALL_GRAVE_LIST, ApplicationCMD::GC_ALL_GRAVE_LIST);
    react(GC_EXPLORE_CARD_REWARD, ExploreHandler::GC_EXPLORE_CARD_REWARD);
    publish(GC_EXPLORE_EXP_GOLE_REWARD, ApplicationCMD::GC_EXPLORE_EXP_GOLE_REWARD);
    publish(GC_EXPLORE_FRAGMENT_REWARD, ApplicationCMD::GC_EXPLORE_FRAGMENT_REWARD);
    publish(GC_EXPLORE_CONTINUE_CHECK, ApplicationCMD::GC_EXPLORE_CONTINUE_CHECK);
    publish(GC_EXPLORE_EXEC_RESULT, ApplicationCMD::GC_EXPLORE_EXEC_RESULT);
    publish(GC_EXPLORE_COMPLETE_FAIL, ApplicationCMD::GC_EXPLORE_COMPLETE_FAIL);
    publish(GC_EXPLORE_BATTLE_REPORT, ApplicationCMD::GC_EXPLORE_BATTLE_REPORT);
    publish(GC_EXPLORE_CONTROL_MSG, ApplicationCMD::GC_EXPLORE_CONTROL_MSG);
    publish(GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD, ApplicationCMD::GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD);
}

// Only the reward is handled first, because its two lists, cards and growths, are joined into one
// list of wrapped cards. The panel, list and death replies are published unchanged.
void PowerenemyGCMessage::collectObservers() {
    publish(GC_POWER_ENEMY_LIST, ApplicationCMD::GC_POWER_ENEMY_LIST);
    publish(GC_POWER_ENEMY_PANEL, ApplicationCMD::GC_POWER_ENEMY_PANEL);
    publish(GC_AWAKE_POWER_ENEMY_PANEL, ApplicationCMD::GC_AWAKE_POWER_ENEMY_PANEL);
    publish(GC_POWER_ENEMY_BATTLE_LIST, ApplicationCMD::GC_POWER_ENEMY_BATTLE_LIST);
    publish(GC_POWER_ENEMY_DEATH, ApplicationCMD::GC_POWER_ENEMY_DEATH);
    react(GC_POWER_ENEMY_REWARD, PowerenemyHandler::GC_POWER_ENEMY_REWARD);
    publish(GC_UPDATE_POWER_ENEMY_PANEL, ApplicationCMD::GC_UPDATE_POWER_ENEMY_PANEL);
}

// Every arena reply is published as it comes, so this module needs no handler.
void ArenaGCMessage::collectObservers() {
    publish(GC_ARENA_HELP_MSG, ApplicationCMD::GC_ARENA_HELP_MSG);
    publish(GC_ARENA_LIST, ApplicationCMD::GC_ARENA_LIST);
    publish(GC_OPEN_ENEMY, ApplicationCMD::GC_OPEN_ENEMY);
    publish(GC_ARENA_VIEW, ApplicationCMD::GC_ARENA_VIEW);
}

void TreasureGCMessage::collectObservers() {
    // The handler drops the leading integer, so the event carries the treasure record alone. The
    // two list replies below need no such change.
    react(GC_QUERY_TREASURE_INFO_RESPONSE, TreasureHandler::GC_QUERY_TREASURE_INFO_RESPONSE);
    publish(GC_TREASURE_NAME_LIST, ApplicationCMD::GC_TREASURE_NAME_LIST);
    publish(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, ApplicationCMD::GC_QUERY_TREASURE_RAID_LIST_RESPONSE);
}

} // namespace brisko
