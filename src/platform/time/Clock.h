#pragma once

#include <cstdint>

namespace brisko {

using Milliseconds = std::int64_t;

/// The game's time. It follows the device, or moves only when told to (see MainLoop::advance).
class Clock {
public:
    /// Since the process started.
    static Milliseconds now();
    /// Since 1970-01-01 UTC.
    static Milliseconds wallTime();

    /// Stops the clock at zero. From then on only set() moves it.
    static void useManual();
    static void set(Milliseconds time);
};

} // namespace brisko
