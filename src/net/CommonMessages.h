/*
 * Fixes the wire layouts of replies that tell the player of a refusal, a shortage or a badge; no
 * request is declared here.
 */
#pragma once

#include "net/Message.h"

// Notices that belong to no one feature.

namespace brisko {

BRISKO_REPLY(GC_SYSTEM_MESSAGE, Str text, S32 color, S16 kind);
BRISKO_REPLY(GC_CREATE_ROLE_MESSAGE, Str refusal);
// There is no body: the arrival of the id is the whole news.
BRISKO_REPLY(GC_DIAMOND_NOT_ENOUGTH);
BRISKO_REPLY(GC_GOLD_NOT_ENOUGTH);
BRISKO_REPLY(GC_FUNCTION_BUTTON_ADDITIONAL_INFO, List<FunctionButtonAdditionalInfo> badges);
// This reply and the next two share one layout and therefore one C++ type, so only the id tells
// which figure ran short.
BRISKO_REPLY(GC_VIM_NOT_ENOUGTH, S32 bagItemID, S32 itemID, Str itemTips, Str itemName, Str itemDesc, Str itemIcon,
             S32 sellCurrencyId, S32 sellPrice, S32 itemNum);
BRISKO_REPLY(GC_KILL_NOT_ENOUGTH, S32 bagItemID, S32 itemID, Str itemTips, Str itemName, Str itemDesc, Str itemIcon,
             S32 sellCurrencyId, S32 sellPrice, S32 itemNum);
BRISKO_REPLY(GC_AVOIDWAR_NOT_ENOUGTH, S32 bagItemID, S32 itemID, Str itemTips, Str itemName, Str itemDesc, Str itemIcon,
             S32 sellCurrencyId, S32 sellPrice, S32 itemNum);

} // namespace brisko
