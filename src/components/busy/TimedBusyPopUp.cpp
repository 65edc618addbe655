/*
 * Puts up a modal busy indicator and takes it down at `hide` or when the delay has passed,
 * whichever comes first.
 */
#include "components/busy/TimedBusyPopUp.h"

#include "components/busy/BusyIndicator.h"
#include "framework/ui/managers/PopUpManager.h"

namespace brisko {

void TimedBusyPopUp::show(Milliseconds longest, const Callback<>& onTimeUp) {
    if (spinner_)
        return;
    spinner_ = PopUpManager::createPopUp<BusyIndicator>(nullptr, true);
    PopUpManager::centerPopUp(spinner_);
    const auto expire = [this, onTimeUp] {
        // Hiding first clears `spinner_`, so the callback can call `show` again without being
        // turned away.
        hide();
        onTimeUp();
    };
    timeUp_ = Scheduler::callLater(longest, {this, expire});
}

void TimedBusyPopUp::hide() {
    timeUp_.cancel();
    if (spinner_)
        PopUpManager::removePopUp(std::exchange(spinner_, nullptr));
}

} // namespace brisko
