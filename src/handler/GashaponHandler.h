#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The gacha replies that carry cards.
struct GashaponHandler {
    static void GC_BUY_GASHAPON(const List<GashaponResultInfo>& results, const List<GrowthInfoData>& growths);
};

} // namespace brisko
