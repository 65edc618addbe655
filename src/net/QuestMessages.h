/*
 * Declares the requests for browsing cities and missions and for executing quests, and the replies
 * that bring map data, quest results and rewards. The requests carry ids and nothing else. They
 * sit in an inline namespace, so callers may write their names with or without the QuestCGMessage
 * qualifier, while the replies are declared directly in brisko.
 */
#pragma once

#include "net/Message.h"

// The world map, its cities, their missions and the missions' quests.

namespace brisko {

inline namespace QuestCGMessage {

BRISKO_REQUEST(CG_ALL_CITY_LIST);
BRISKO_REQUEST(CG_CITY_DETAIL_NEW, S32 cityId);
BRISKO_REQUEST(CG_CURRENT_CITY_DETAIL_NEW);
BRISKO_REQUEST(CG_MISSION_DETAIL_NEW, S32 cityId, S32 missionId);
BRISKO_REQUEST(CG_QUEST_EXEC_NEW, S32 cityId, S32 missionId, S32 questId);
BRISKO_REQUEST(CG_CITY_MISSION_DETAIL_NEW, S32 cityId, S32 missionId);

} // namespace QuestCGMessage

BRISKO_REPLY(GC_ALL_CITY_LIST, List<QuestCityViewInfo> cities);
BRISKO_REPLY(GC_CITY_DETAIL, S32 cityId, Str cityName, List<QuestMissionDetailInfoData> missions);
BRISKO_REPLY(GC_QUEST_EXEC_RESULT, S32 result);
BRISKO_REPLY(GC_QUEST_CARD_REWARD, CardRewardInfoData card, S32 exp, S32 gold, GrowthInfoData growth);
BRISKO_REPLY(GC_QUEST_FRAGMENT_REWARD, ItemRewardInfoData item, S32 exp, S32 gold);
BRISKO_REPLY(GC_QUEST_EXP_GOLE_REWARD, S32 exp, S32 gold);
BRISKO_REPLY(GC_MISSION_DETAIL_NEW, S32 missionId, Str missionName, S32 missionStatus, List<QuestDetailInfoData> quests,
             QuestBossDetailInfoData boss);
// The next mission comes as a pair of city and mission ids, just as CG_MISSION_DETAIL_NEW needs
// both.
BRISKO_REPLY(GC_MISSION_PASSED_INFO_NEW, S32 resCityId, S32 resMissionId, S8 needCity, S32 nextCityId,
             S32 nextMissionId);
BRISKO_REPLY(GC_QUEST_BATTLE_REPORT_NEW, Str battleReport, S32 playNow);
BRISKO_REPLY(GC_POWERENEMY_QUEST_EXP_GOLE_REWARD, S32 exp, S32 gold);

} // namespace brisko
