#pragma once

#include "net/Message.h"

// The item mall. Its list is the answer to `CG_CLICK_FUNC`.

namespace brisko {

inline namespace MallCGMessage {

BRISKO_REQUEST(CG_MALL_ITEM_DETAIL, S32 mallItemID);
BRISKO_REQUEST(CG_BUY_MALL_ITEM, S32 mallItemID, S32 priceShown);

} // namespace MallCGMessage

BRISKO_REPLY(GC_MALL_ITEM_LIST, List<MallItemInfo> items);
BRISKO_REPLY(GC_MALL_ITEM_DETAIL, S32 mallItemID, Str name, Str description, Str icon);

} // namespace brisko
