#pragma once

#include "net/Message.h"

// The scrolling notices, which the client polls for.

namespace brisko {

inline namespace NoticeCGMessage {

BRISKO_REQUEST(CG_SYSTEM_NOTICE, S32 maxNoticeId);

} // namespace NoticeCGMessage

BRISKO_REPLY(GC_SYSTEM_NOTICE, List<GameNoticeInfo> notices);

} // namespace brisko
