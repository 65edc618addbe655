/*
 * Prepares two quest replies for the event bus: a card reward becomes a wrapped card entity, and a
 * passed mission has its values put in the event's order.
 */
#include "handler/QuestHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void QuestHandler::GC_QUEST_CARD_REWARD(const Shared<CardRewardInfoData>& reward, int exp, int gold,
                                        const Shared<GrowthInfoData>& growth) {
    EventBus::dispatch(ApplicationCMD::GC_QUEST_CARD_REWARD,
                       CardHelper::wrap(CardHelper::cardreward2cardentity(*reward), growth), exp, gold);
}

void QuestHandler::GC_MISSION_PASSED_INFO_NEW(int resCityId, int resMissionId, int needCity, int nextCityId,
                                              int nextMissionId) {
    // `needCity` moves from third place to last: 1, 2, 3, 4, 5 goes out as 1, 2, 4, 5, 3.
    EventBus::dispatch(ApplicationCMD::GC_MISSION_PASSED_INFO_NEW, resCityId, resMissionId, nextCityId, nextMissionId,
                       needCity);
}

} // namespace brisko
