#pragma once

namespace brisko {

/// The names of the records kept on the device.
struct StoreKeyType {
    static constexpr char IOS_LOGIN_ACCOUNT[] = "jx_game_account";
    static constexpr char IOS_LOGIN_TOKEN[] = "jx_game_ios_login_token";
    static constexpr char IOS_GAME_LANGUAGE[] = "jx_game_language";
    static constexpr char IOS_GAME_AUTO_LOGIN[] = "jx_game_auto_login";
    static constexpr char IOS_GAME_DEVICE_TOKEN[] = "jx_game_device_token";
    static constexpr char IOS_GAME_SOUND[] = "jx_game_sound";
};

} // namespace brisko
