/*
 * Turns the card in a tomb reward into a card entity, wraps it with its growth, and publishes it
 * with the experience and gold unchanged.
 */
#include "handler/ExploreHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void ExploreHandler::GC_EXPLORE_CARD_REWARD(const Shared<CardRewardInfoData>& reward, int exp, int gold,
                                            const Shared<GrowthInfoData>& growth) {
    // `reward` is dereferenced here, so it must not be null.
    EventBus::dispatch(ApplicationCMD::GC_EXPLORE_CARD_REWARD,
                       CardHelper::wrap(CardHelper::cardreward2cardentity(*reward), growth), exp, gold);
}

} // namespace brisko
