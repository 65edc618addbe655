#pragma once

namespace brisko {

/// Slots, selectors and periods of the countdown manager.
struct DelayTimerType {
    // Slots: stamina, attack points, protection.
    static constexpr int VIMINDEX = 0;
    static constexpr int KILLINDEX = 1;
    static constexpr int AVOIDINDEX = 2;

    // Selectors within a slot: time to the next point, time until full, protection left.
    static constexpr int NEXTVIM = 0;
    static constexpr int ALLVIM = 1;
    static constexpr int NEXTKILL = 0;
    static constexpr int ALLKILL = 1;
    static constexpr int AVOIDWAR = 0;

    /// One tick, in milliseconds.
    static constexpr int DELAYTIME = 1000;
    /// Calls that stay silent after a run-out countdown has asked the server again.
    static constexpr int MESSAGE_DELAY_TIME = 30;
    /// Ticks between two `USER_DELAY_TIME_UPDATE` notices.
    static constexpr int TIMEOUT_DELAY_TIME = 40;
};

} // namespace brisko
