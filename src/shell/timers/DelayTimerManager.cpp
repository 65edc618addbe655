/*
 * Owns the countdowns and drives them from one ticker: each tick measures the time since the last
 * one and hands it to every registered timer. Beside it, a delayed call that renews itself keeps
 * raising the event for fresh times. Nothing moves until run() starts both; stop() ends both but
 * keeps the timers and what they hold.
 */
#include "shell/timers/DelayTimerManager.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "platform/core/Singleton.h"

namespace brisko {

DelayTimerManager::DelayTimerManager() {
    register_(DelayTimerType::VIMINDEX, std::make_unique<VimDelayTimer>());
    register_(DelayTimerType::KILLINDEX, std::make_unique<KillDelayTimer>());
    register_(DelayTimerType::AVOIDINDEX, std::make_unique<AvoidDelayTimer>());
    ticker_.addEventListener(Timer::TIMER, this, &DelayTimerManager::tick);
}

DelayTimerManager& DelayTimerManager::getInstance() {
    return immortal<DelayTimerManager>();
}

DelayTimer* DelayTimerManager::getDelayTimer(int slot) const {
    const auto found = timers_.find(slot);
    return found == timers_.end() ? nullptr : found->second.get();
}

void DelayTimerManager::run() {
    if (ticker_.running())
        return;
    ticker_.start();
    refresh();
}

void DelayTimerManager::stop() {
    ticker_.stop();
    refresh_.cancel();
}

void DelayTimerManager::tick() {
    const Milliseconds now = Clock::now();
    // The first tick has no predecessor, so it counts as one DELAYTIME. Later ones go by the
    // clock: a tick that comes 1300 ms after the last takes off 1300 ms.
    const Milliseconds elapsed = previousTick_ > 0 ? now - previousTick_ : DelayTimerType::DELAYTIME;
    previousTick_ = now;
    for (const auto& [slot, timer] : timers_)
        timer->update(elapsed);
}

void DelayTimerManager::refresh() {
    EventBus::dispatch(ApplicationCMD::USER_DELAY_TIME_UPDATE);
    // Keeps a single call pending, whoever called refresh().
    refresh_.cancel();
    refresh_ = Scheduler::callLater(DelayTimerType::TIMEOUT_DELAY_TIME * DelayTimerType::DELAYTIME,
                                    {this, &DelayTimerManager::refresh});
}

} // namespace brisko
