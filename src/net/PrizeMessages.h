#pragma once

#include "net/Message.h"

// The prizes of a login streak. The server sends the list unasked.

namespace brisko {

inline namespace PrizeCGMessage {

BRISKO_REQUEST(CG_CONTINUOUSLY_PRIZE_GET, S32 prizeId, S32 limitedDay);

} // namespace PrizeCGMessage

BRISKO_REPLY(GC_CONTINUOUSLY_PRIZE_LIST, S32 prizeId, Str unused, Str startDate, Str endDate, S32 firstLoginFigure,
             S32 secondLoginFigure, List<ContinuouslyPrizeItemInfoData> prizes);
BRISKO_REPLY(GC_CONTINUOUSLY_PRIZE_GET_SUCCESS, S32 unused, Str unusedText);

} // namespace brisko
