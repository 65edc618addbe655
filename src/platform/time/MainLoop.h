#pragma once

#include "platform/time/Clock.h"

namespace brisko {

/// Drives frames and scheduled calls, on the device's clock or on a manual one.
class MainLoop {
public:
    /// Runs on the device's clock until the application quits, and returns its exit code.
    static int run();

    /// Lets `duration` pass on the manual clock. Work in flight (see PendingWork) takes no game time.
    static void advance(Milliseconds duration);
    /// Finishes the work in flight and the calls that are due, without moving the manual clock.
    static void settle();
    /// How long work in flight is waited for before game time goes on without it. A minute, unless set.
    static void setPatience(Milliseconds realTime);

private:
    static void runDue();
    static Milliseconds nextDue();
};

} // namespace brisko
