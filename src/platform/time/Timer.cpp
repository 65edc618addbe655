#include "platform/time/Timer.h"

#include <algorithm>

namespace brisko {

Timer::~Timer() {
    stop();
}

void Timer::start() {
    if (running_)
        return;
    running_ = true;
    schedule(Clock::now());
}

void Timer::stop() {
    running_ = false;
    next_.cancel();
}

void Timer::reset() {
    stop();
    currentCount_ = 0;
}

void Timer::setDelay(Milliseconds delay) {
    delay_ = delay;
    if (running_)
        schedule(Clock::now());
}

void Timer::schedule(Milliseconds from) {
    next_.cancel();
    due_ = from + std::max<Milliseconds>(delay_, 1);
    next_ = Scheduler::callLater(due_ - Clock::now(), {this, &Timer::fire});
}

void Timer::fire() {
    ++currentCount_;
    const bool last = repeatCount_ > 0 && currentCount_ >= repeatCount_;
    // Counting from when the tick was due keeps countdowns from drifting; after a long stall there is no burst.
    if (last)
        running_ = false;
    else
        schedule(Clock::now() - due_ < delay_ ? due_ : Clock::now());

    dispatchEvent(TIMER);
    if (last)
        dispatchEvent(TIMER_COMPLETE);
}

} // namespace brisko
