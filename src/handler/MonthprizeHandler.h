#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The monthly calendar's replies.
struct MonthprizeHandler {
    static void GC_MONTH_PRIZE_LIST(int month, int today, int canRewardToday, const List<MonthPrizeInfo>& days);
};

} // namespace brisko
