#pragma once

namespace brisko {

/// The way by which the notice strip polls.
struct NoticeHandler {
    static void CG_SYSTEM_NOTICE(int maxNoticeId);
};

} // namespace brisko
