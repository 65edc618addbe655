#pragma once

#include "net/Message.h"

// Microblog sharing. A `request` is JSON text that the server hands to its gateway.

namespace brisko {

inline namespace WeiboCGMessage {

BRISKO_REQUEST(CG_WEIBO_BIND, Str request);
BRISKO_REQUEST(CG_WEIBO_CONTENT, Str appName);
BRISKO_REQUEST(CG_WEIBO_LIST, Str request);
BRISKO_REQUEST(CG_WEIBO_SEND, Str request);
BRISKO_REQUEST(CG_WEIBO_REWARD, Str appName);

} // namespace WeiboCGMessage

BRISKO_REPLY(GC_WEIBO_RESULT, S32 unused1, Str unused2, Str unused3, Str unused4);
BRISKO_REPLY(GC_WEIBO_CONTENT, Str appName, Str text);
BRISKO_REPLY(GC_WEIBO_LIST, List<WeiboInfoData> services);
BRISKO_REPLY(GC_WEIBO_CARD_REWARD, CardRewardInfoData card, GrowthInfoData growth);
BRISKO_REPLY(GC_WEIBO_ITEM_REWARD, ItemRewardInfoData item);

} // namespace brisko
