/*
 * Fixes the wire layouts for choosing a tower and a quest in it, fighting, and being paid. The
 * rewards are split by kind into separate messages.
 */
#pragma once

#include "net/Message.h"

// The tower climb. The reward messages of one fight are closed by `GC_TOWER_QUEST_REWATD_END`.

namespace brisko {

inline namespace ClimbCGMessage {

BRISKO_REQUEST(CG_ENTER_CLIMB);
BRISKO_REQUEST(CG_ENTER_TOWER, S32 towerId);
BRISKO_REQUEST(CG_ENTER_TOWER_QUEST, S32 towerId, S32 questId);
// Takes the same two integers as `CG_ENTER_TOWER_QUEST`, tower first; swapped ones would compile.
BRISKO_REQUEST(CG_EXEC_TOWER_QUEST, S32 towerId, S32 questId);

} // namespace ClimbCGMessage

BRISKO_REPLY(GC_TOWER_LIST, List<TowerInfoData> towers);
BRISKO_REPLY(GC_TOWER_MODEL_LIST, List<S32> soldierModelIds);
BRISKO_REPLY(GC_TOWER_QUEST_BATTLE_REPORT, Str battleReport);
BRISKO_REPLY(GC_TOWER_QUEST_CARD_REWARD, CardRewardInfoData card, GrowthInfoData growth);
// Begins like `GC_TOWER_QUEST_EXP_GOLE_REWARD`, and decoding ignores extra bytes. So a body of 10,
// 20, 3, 4, 1, 5 read with that layout gives 10 and 20 without an error, while the opposite mix-up
// throws `ByteArrayError`.
BRISKO_REPLY(GC_TOWER_QUEST_DATA_REWARD, S32 exp, S32 gold, S32 kill, S32 vim, S32 rankType, S32 rankValue);
BRISKO_REPLY(GC_TOWER_QUEST_DETAIL, S32 towerId, S32 questId, Str title, S32 accomplishment, S8 enable);
BRISKO_REPLY(GC_TOWER_QUEST_EXP_GOLE_REWARD, S32 exp, S32 gold);
BRISKO_REPLY(GC_TOWER_QUEST_FRAGMENT_REWARD, ItemRewardInfoData item);
BRISKO_REPLY(GC_TOWER_QUEST_PASSED_INFO, S32 towerId, S32 questId);
BRISKO_REPLY(GC_TOWER_QUEST_LIST, Str towerName, S32 bgId, List<TowerQuestInfoData> quests);
BRISKO_REPLY(GC_TOWER_QUEST_REWATD_END);
BRISKO_REPLY(GC_TOWER_REWATD_LIST, List<TowerCardRewardInfoData> cards, List<TowerItemRewardInfoData> items,
             List<GrowthInfoData> growths, S8 restart);
BRISKO_REPLY(GC_CLIMB_POWERENEMY);

} // namespace brisko
