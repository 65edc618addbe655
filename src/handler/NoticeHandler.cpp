/*
 * Forwards the notice poll to the encoder and adds nothing.
 */
#include "handler/NoticeHandler.h"

#include "net/NoticeMessages.h"

namespace brisko {

void NoticeHandler::CG_SYSTEM_NOTICE(int maxNoticeId) {
    NoticeCGMessage::CG_SYSTEM_NOTICE(maxNoticeId);
}

} // namespace brisko
