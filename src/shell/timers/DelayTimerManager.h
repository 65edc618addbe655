#pragma once

#include "model/ids/DelayTimerType.h"
#include "platform/time/Timer.h"
#include "shell/timers/DelayTimer.h"

#include <map>
#include <memory>

namespace brisko {

/// Ticks the countdowns once a second, and raises `USER_DELAY_TIME_UPDATE` when it starts and every 40 s.
class DelayTimerManager : public Object {
public:
    DelayTimerManager();
    static DelayTimerManager& getInstance();

    void register_(int slot, std::unique_ptr<DelayTimer> timer) { timers_[slot] = std::move(timer); }
    /// Null for an empty slot.
    DelayTimer* getDelayTimer(int slot) const;
    int getData(int slot, int selector) const { return timers_.at(slot)->getData(selector); }

    /// Does nothing while it runs.
    void run();
    void stop();

private:
    void tick();
    void refresh();

    std::map<int, std::unique_ptr<DelayTimer>> timers_;
    Timer ticker_{DelayTimerType::DELAYTIME};
    DelayedCall refresh_;
    Milliseconds previousTick_ = 0;
};

} // namespace brisko
