#pragma once

/// The ids of the game's own native extensions.
namespace brisko::ExtensionIDConstants {

inline constexpr auto IAP = "com.vask.game.extensions.appPurchase";
inline constexpr auto LOCAL_NATIFICATION = "com.vask.game.extensions.LocalNotification";

} // namespace brisko::ExtensionIDConstants
