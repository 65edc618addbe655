#pragma once

#include "net/Message.h"

// The bag. Its list is the answer to `CG_CLICK_FUNC`.

namespace brisko {

inline namespace ItemCGMessage {

BRISKO_REQUEST(CG_BUY_ITEM, S32 bagItemID);
BRISKO_REQUEST(CG_USE_ITEM, S32 bagItemID);
BRISKO_REQUEST(CG_ITEM_DETAIL, S32 itemId);
BRISKO_REQUEST(CG_BUY_AND_USE_ITEM, S32 bagItemID);

} // namespace ItemCGMessage

BRISKO_REPLY(GC_BAG_ITEM_LIST, List<BagItemInfo> items);
BRISKO_REPLY(GC_UPDATE_ITEM, S32 bagItemID, S32 count);
BRISKO_REPLY(GC_ITEM_DETAIL, Str name, Str description, Str icon);

} // namespace brisko
