#pragma once

/// Queries for an alert's buttons, which are named after their `Alert` flags.
namespace brisko::test::alert {

inline constexpr auto OK = "alert_button_4";
inline constexpr auto CANCEL = "alert_button_8";
inline constexpr auto ADD_FRIEND = "alert_button_16";
inline constexpr auto GO_RECHARGE = "alert_button_32";
inline constexpr auto BUY = "alert_button_64";
inline constexpr auto THINK_AGAIN = "alert_button_128";
inline constexpr auto GO_AHEAD = "alert_button_256";
inline constexpr auto RESET = "alert_button_1024";

} // namespace brisko::test::alert
