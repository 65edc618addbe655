/*
 * Converts a microblog card reward into a card entity and publishes it wrapped with its growth.
 * The reward must not be null, since it is dereferenced.
 */
#include "handler/WeiboHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void WeiboHandler::GC_WEIBO_CARD_REWARD(const Shared<CardRewardInfoData>& reward,
                                        const Shared<GrowthInfoData>& growth) {
    EventBus::dispatch(ApplicationCMD::GC_WEIBO_CARD_REWARD,
                       CardHelper::wrap(CardHelper::cardreward2cardentity(*reward), growth));
}

} // namespace brisko
