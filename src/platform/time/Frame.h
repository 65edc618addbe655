#pragma once

#include "platform/core/Singleton.h"
#include "platform/events/EventDispatcher.h"

namespace brisko {

/// The frame tick. This is the one place that states a frame's order; taps, timers and replies come between frames.
///
///     Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &Marquee::step);
class Frame : public Singleton<Frame, EventDispatcher> {
public:
    static constexpr int RATE = 30;

    /// 1. Tweens, clips and scrollers move.
    static constexpr EventType<> ANIMATE{"animate"};
    /// 2. The game's own per-frame work.
    static constexpr EventType<> ENTER_FRAME{"enterFrame"};
    /// 3. Components apply their changed properties and lay themselves out.
    static constexpr EventType<> VALIDATE{"validate"};
    /// 4. What changed is painted.
    static constexpr EventType<> RENDER{"render"};

    void tick() {
        for (const EventType<> phase : {ANIMATE, ENTER_FRAME, VALIDATE, RENDER})
            broadcast(phase);
    }
};

} // namespace brisko
