#pragma once

#include "platform/time/Scheduler.h"

namespace brisko {

class DisplayObject;

/// A modal busy spinner that goes by itself, so that a lost reply never locks the game. Keep it as a member.
class TimedBusyPopUp : public Object {
public:
    ~TimedBusyPopUp() override { hide(); }

    /// While it is shown, another call changes nothing.
    void show(Milliseconds longest, const Callback<>& onTimeUp = {});
    void hide();

private:
    Ref<DisplayObject> spinner_;
    DelayedCall timeUp_;
};

} // namespace brisko
