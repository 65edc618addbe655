#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The microblog replies that carry cards.
struct WeiboHandler {
    static void GC_WEIBO_CARD_REWARD(const Shared<CardRewardInfoData>& reward, const Shared<GrowthInfoData>& growth);
};

} // namespace brisko
