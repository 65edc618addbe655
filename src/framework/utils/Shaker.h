#pragma once

#include "platform/core/Callback.h"

#include <QPointF>

namespace brisko {

class DisplayObject;
class Timer;

/// Jolts a display object aside and back within two ticks. The shake ends with its shaker.
class Shaker : public Object {
public:
    static constexpr int FRAME_RATE = 25;

    /// A shake that is still running ends where it is, without completing. `duration` has no effect.
    void go(DisplayObject* target, double intensity = 10, double duration = 1, const Callback<>& onComplete = {});

private:
    void displace();
    void finish();

    Ref<DisplayObject> target_;
    QPointF start_;
    double offset_ = 0;
    Callback<> onComplete_;
    Ref<Timer> timer_;
};

} // namespace brisko
