#pragma once

#include "net/Message.h"

// Mail. `boxType` is 0 for all, 1 for system, 2 for fight and 3 for friend mail.

namespace brisko {

inline namespace MessageCGMessage {

BRISKO_REQUEST(CG_MESSAGE_OPERATION, Long mailId);
BRISKO_REQUEST(CG_QUERY_MESSAGE_LIST, S16 boxType, S32 start);
BRISKO_REQUEST(CG_SEND_SOCIALITY_NORMAL_MESSAGE, Long receiverId, Str text);

} // namespace MessageCGMessage

BRISKO_REPLY(GC_MESSAGE_LIST, S32 unused, List<MessageEntity> mails, S32 total, S16 boxType);
BRISKO_REPLY(GC_MESSAGE_DELETED, Long mailId);

} // namespace brisko
