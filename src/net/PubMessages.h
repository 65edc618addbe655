#pragma once

#include "net/Message.h"

// The pub, which sells cards from a stock that the server renews.

namespace brisko {

inline namespace PubCGMessage {

BRISKO_REQUEST(CG_PUB_ITEM_DETAIL, S32 pubItemID);
BRISKO_REQUEST(CG_BUY_PUB_ITEM, S32 pubItemID, S32 priceShown);
BRISKO_REQUEST(CG_PUB_ITEM_LIST);
BRISKO_REQUEST(CG_PUB_RESET);

} // namespace PubCGMessage

BRISKO_REPLY(GC_PUB_ITEM_DETAIL, S32 pubItemID, S16 type, S16 heroAttribute, S16 equipmentType, Str name,
             Str description, Str largeIcon, S16 quality, S16 country, S32 health, S32 attack, S32 armor);
BRISKO_REPLY(GC_PUB_ITEM_LIST, S32 refreshMs, S32 resetsLeft, S32 resetCurrencyId, S32 resetPrice,
             List<PubItemInfo> items);

} // namespace brisko
