#include "framework/utils/Shaker.h"

#include "platform/display/DisplayObject.h"
#include "platform/time/Timer.h"

namespace brisko {

void Shaker::go(DisplayObject* target, double intensity, double, const Callback<>& onComplete) {
    constexpr int ticks = 2;

    target_ = target;
    start_ = {std::trunc(target->x()), std::trunc(target->y())};
    offset_ = std::trunc(intensity) - std::trunc(intensity / 2);
    onComplete_ = onComplete;

    if (!timer_) {
        timer_ = make<Timer>(1000 / FRAME_RATE, ticks);
        timer_->addEventListener(Timer::TIMER, this, &Shaker::displace);
        timer_->addEventListener(Timer::TIMER_COMPLETE, this, &Shaker::finish);
    }
    timer_->reset();
    timer_->start();
}

void Shaker::displace() {
    target_->setPosition(start_ + QPointF(offset_, offset_));
}

void Shaker::finish() {
    std::exchange(target_, nullptr)->setPosition(start_);
    std::exchange(onComplete_, {})();
}

} // namespace brisko
