#pragma once

#include "framework/mvc/BusKey.h"

/// What the shell asks of the layers above it, which it cannot name.
namespace brisko::ShellCMD {

/// Route every reply of the game server to its decoder. Raised before the first request of a sign-in.
inline constexpr BusKey<> REGISTER_RECEIVERS{"ShellCMD_REGISTER_RECEIVERS"};
/// Fill the view registry. Raised when the game world is built.
inline constexpr BusKey<> REGISTER_VIEWS{"ShellCMD_REGISTER_VIEWS"};
/// The player is leaving the raid screen, which hides the notice strip.
inline constexpr BusKey<> SHOW_BULLETIN{"ShellCMD_SHOW_BULLETIN"};
/// The settings screen's account-switch form has done its work.
inline constexpr BusKey<> HIDE_ACCOUNT_SWITCH{"ShellCMD_HIDE_ACCOUNT_SWITCH"};

} // namespace brisko::ShellCMD
