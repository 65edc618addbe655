#pragma once

namespace brisko {

/// The actions of a microblog request.
struct ConstConfig {
    static constexpr char WEIBO_SEND_MSG[] = "weibo_send_msg";
    static constexpr char WEIBO_AUTH_CODE[] = "weibo_auth_code";
    static constexpr char WEIBO_AUTH_PROCESS[] = "weibo_auth_process";
    static constexpr char WEIBO_QUERY_USER_AUTH[] = "weibo_query_user_auth";
};

} // namespace brisko
