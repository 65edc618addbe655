/*
 * Reads the device's steady and wall clocks in milliseconds until a manual time is set, which then
 * replaces both.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <optional>

namespace brisko {
namespace {

template <class SystemClock>
Milliseconds read() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch()).count();
}

const Milliseconds steadyStart = read<std::chrono::steady_clock>();
const Milliseconds wallStart = read<std::chrono::system_clock>();
std::optional<Milliseconds> manualTime;

} // namespace

Milliseconds Clock::now() {
    return manualTime ? *manualTime : read<std::chrono::steady_clock>() - steadyStart;
}

Milliseconds Clock::wallTime() {
    // The manual time counts from the wall time read at start, so after set(5000) this gives
    // wallStart plus five seconds.
    return manualTime ? wallStart + *manualTime : read<std::chrono::system_clock>();
}

void Clock::useManual() {
    manualTime = 0;
}

void Clock::set(Milliseconds time) {
    manualTime = time;
}

} // namespace brisko
