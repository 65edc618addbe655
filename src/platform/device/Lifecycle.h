#pragma once

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace brisko {

/// The application's comings and goings: Event::ACTIVATE when it returns to the foreground,
/// Event::DEACTIVATE when it leaves, and EXITING.
class Lifecycle : public Singleton<Lifecycle, EventDispatcher> {
public:
    /// Raised once, just before the process ends.
    static constexpr EventType<> EXITING{"exiting"};

    /// Follows the desktop's focus and its request to quit. Only the real window asks for this.
    void followDesktop();

    bool active() const { return active_; }
    void setActive(bool active);

    /// Ends the application once the current event is over.
    void exit();
    bool exiting() const { return exiting_; }

private:
    void announceExit();

    bool active_ = true;
    bool exiting_ = false;
};

} // namespace brisko
