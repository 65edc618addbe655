#pragma once

#include "platform/time/Clock.h"

#include <memory>
#include <vector>

namespace brisko {

/// The game world's per-frame housekeeping: cooldowns, and a memory collection once a minute.
struct HeartManager {
    /// A second call does nothing.
    static void init();
};

struct Cooldown {
    /// What is left of it.
    Milliseconds currTimeDiff = 0;
};

/// Counts cooldowns down in whole seconds.
struct CDManager {
    static void run(Milliseconds now);

    static inline std::vector<std::shared_ptr<Cooldown>> cdList;
};

} // namespace brisko
