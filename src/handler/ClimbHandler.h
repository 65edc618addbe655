#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The tower replies that carry cards.
struct ClimbHandler {
    static void GC_TOWER_QUEST_CARD_REWARD(const Shared<CardRewardInfoData>& reward,
                                           const Shared<GrowthInfoData>& growth);
    static void GC_TOWER_REWATD_LIST(const List<TowerCardRewardInfoData>& cards,
                                     const List<TowerItemRewardInfoData>& items, const List<GrowthInfoData>& growths,
                                     int restart);
};

} // namespace brisko
