#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The raid replies that carry cards.
struct PowerenemyHandler {
    static void GC_POWER_ENEMY_REWARD(const List<CardRewardInfoData>& rewards, const List<GrowthInfoData>& growths);
};

} // namespace brisko
