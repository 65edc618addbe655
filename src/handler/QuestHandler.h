#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The quest replies that are not published as they come.
struct QuestHandler {
    static void GC_QUEST_CARD_REWARD(const Shared<CardRewardInfoData>& reward, int exp, int gold,
                                     const Shared<GrowthInfoData>& growth);
    static void GC_MISSION_PASSED_INFO_NEW(int resCityId, int resMissionId, int needCity, int nextCityId,
                                           int nextMissionId);
};

} // namespace brisko
