#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The tomb replies that are not published as they come.
struct ExploreHandler {
    static void GC_EXPLORE_CARD_REWARD(const Shared<CardRewardInfoData>& reward, int exp, int gold,
                                       const Shared<GrowthInfoData>& growth);
};

} // namespace brisko
