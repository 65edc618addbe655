#pragma once

#include "net/Message.h"

// The monthly sign-in calendar. The server sends the list unasked.

namespace brisko {

inline namespace MonthprizeCGMessage {

BRISKO_REQUEST(CG_MONTH_PRIZE_SHOW);
BRISKO_REQUEST(CG_MONTH_PRIZE_REQUEST);

} // namespace MonthprizeCGMessage

BRISKO_REPLY(GC_MONTH_PRIZE_LIST, S32 month, S32 today, S8 canRewardToday, List<MonthPrizeInfo> days);
BRISKO_REPLY(GC_MONTH_PRIZE_OPEN, S8 open);

} // namespace brisko
