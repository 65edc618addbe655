#pragma once

#include "platform/core/Callback.h"

#include <QString>

#include <optional>

namespace brisko {

/// Sends start-up beacons and reports of failed resources, blind, to addresses that the host page
/// supplies. Without a host page it sends nothing.
class ReportManager {
public:
    enum Progress : unsigned {
        LOADING_INITIALIZED = 2310,
        loadBegin = 2400,
        loadTwePer = 2500,
        loadFouPer = 2600,
        loadSixPer = 2700,
        loadEgiPer = 2800,
        loadComplete = 2900,
        COOKIE = 3000,
        LOGIN_INITIALIZED = 3010,
        LOGIN = 3050,
        LOGIN_SUCCESS = 3060,
        SHOW_CREATE_ROLE_SCENE = 3300,
        INIT_GAMEWORLD = 3400,
    };

    static inline QString operation_com = "0";

    /// How the player model, a layer above, tells the player's name: nothing until there is a
    /// player, and failures are then not reported. While unset, reports name the player "0".
    static inline Callback<std::optional<QString>()> playerName;

    /// Fetches the settings from the host page.
    static void initReport();
    static void report(unsigned code, int argument = 0);
    /// Relies on the settings that an earlier beacon fetched.
    static void reportFailed(const QString& resourcePath);
};

} // namespace brisko
