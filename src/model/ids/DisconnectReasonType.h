#pragma once

namespace brisko {

/// Why the server ended the session.
struct DisconnectReasonType {
    static constexpr int NORMAL = 0;
    static constexpr int HANDLE_MSG_EXCEPTION = 1001;
    static constexpr int HEARTBEAT_EXCEPTION = 1002;
    static constexpr int LOGIN_ON_ANOTHER_CLIENT = 1003;
    static constexpr int FINISH_LOAD_HUMAN_EXCEPTION = 1004;
    static constexpr int ENTER_SERVER_FAIL = 1005;
    static constexpr int ENTER_SCENE_FAIL = 1006;
    static constexpr int GM_KICK = 1007;
    static constexpr int WALLOW_KICK = 1008; ///< the limit on playing time was reached
};

} // namespace brisko
