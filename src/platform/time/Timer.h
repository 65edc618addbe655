#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Scheduler.h"

namespace brisko {

/// Raises TIMER every `delay` while it runs. It stops when it is destroyed: keep it in a `Ref<Timer>`.
class Timer : public EventDispatcher {
public:
    static constexpr EventType<> TIMER{"timer"};
    /// After the last of `repeatCount` ticks.
    static constexpr EventType<> TIMER_COMPLETE{"timerComplete"};

    /// A `repeatCount` of 0 repeats until stopped.
    explicit Timer(Milliseconds delay, int repeatCount = 0) : delay_(delay), repeatCount_(repeatCount) {}
    ~Timer() override;

    /// Does nothing while the timer runs.
    void start();
    void stop();
    /// Stops and forgets the ticks counted.
    void reset();

    bool running() const { return running_; }
    int currentCount() const { return currentCount_; }
    int repeatCount() const { return repeatCount_; }
    Milliseconds delay() const { return delay_; }
    /// A running timer starts its current interval again.
    void setDelay(Milliseconds delay);

private:
    void schedule(Milliseconds from);
    void fire();

    Milliseconds delay_;
    Milliseconds due_ = 0;
    int repeatCount_;
    int currentCount_ = 0;
    bool running_ = false;
    DelayedCall next_;
};

} // namespace brisko
