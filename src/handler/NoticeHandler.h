#pragma once

namespace brisko {

/// The notice module has one reply, which is published as it comes.
struct NoticeHandler {
    /// Sends the poll. The notice strip lies below this layer, and calls the encoder itself.
    static void CG_SYSTEM_NOTICE(int maxNoticeId);
};

} // namespace brisko
