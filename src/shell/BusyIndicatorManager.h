#pragma once

#include "components/busy/TimedBusyPopUp.h"
#include "platform/core/Singleton.h"

#include <set>

namespace brisko {

/// Shows the busy spinner when the game server is slow to answer: after a second, and for four at most.
class BusyIndicatorManager : public Object {
public:
    static BusyIndicatorManager& getInstance() { return immortal<BusyIndicatorManager>(); }

    /// The messages that travel in the background and never show it.
    const std::set<int>& registerNoBusyIndicatorMap();

    /// A request has been sent.
    void createBusyTimer();
    /// A reply has arrived.
    void removeBusyTimer();

private:
    void show();

    std::set<int> noBusyIds_;
    DelayedCall delay_;
    TimedBusyPopUp popUp_;
};

} // namespace brisko
