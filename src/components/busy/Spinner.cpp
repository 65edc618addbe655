/*
 * Draws a ring of spokes and turns it by redrawing at a shifted angle on each timer tick. Stage
 * and visibility changes both lead to `start` and `stop`, and a non-null timer is the record that
 * the ring is turning.
 */
#include "components/busy/Spinner.h"

#include "platform/time/Timer.h"

#include <cmath>

namespace brisko {
namespace {

constexpr int SPOKE_ANGLE = 30;
constexpr int FAINTEST_SPOKE_ANGLE = 300;
// One opacity for each spoke, faintest first. Twelve spokes at 30 degrees close the circle, so a
// change to either constant needs the other.
constexpr double SPOKE_OPACITIES[] = {0.2, 0.25, 0.3, 0.35, 0.4, 0.45, 0.5, 0.6, 0.7, 0.8, 0.9, 1};

constexpr double RADIUS = Spinner::DEFAULT_MINIMUM_SIZE / 2;
constexpr double SPOKE_LENGTH = Spinner::DEFAULT_MINIMUM_SIZE / 3.7;
constexpr double SPOKE_WIDTH = (Spinner::DEFAULT_MINIMUM_SIZE - 2 * SPOKE_LENGTH) / 5;

} // namespace

Spinner::Spinner(QPointF centre, double extraLength) : centre_(centre), extraLength_(extraLength) {
    addEventListener(Event::ADDED_TO_STAGE, this, &Spinner::start);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &Spinner::stop);
}

void Spinner::setVisible(bool visible) {
    Sprite::setVisible(visible);
    visible ? start() : stop();
}

QRectF Spinner::contentBounds() const {
    return {centre_.x() - RADIUS, centre_.y() - RADIUS, 2 * RADIUS, 2 * RADIUS};
}

void Spinner::start() {
    // Whichever comes last, being shown or being staged, starts the ring; the timer check keeps a
    // repeated call from starting a second one.
    if (timer_ || !visible() || !stage())
        return;
    spokeColor_ = DEFAULT_SPOKE_COLOR;
    draw();
    timer_ = make<Timer>(DEFAULT_ROTATION_INTERVAL);
    timer_->addEventListener(Timer::TIMER, this, &Spinner::step);
    timer_->start();
}

void Spinner::stop() {
    if (const Ref<Timer> timer = std::exchange(timer_, nullptr))
        timer->stop();
}

void Spinner::step() {
    angle_ = (angle_ + SPOKE_ANGLE) % 360;
    draw();
}

void Spinner::draw() {
    graphics().clear();
    // At angle 0 the brightest spoke is drawn last, at 300 + 11 * 30 = 630 degrees, which is 270.
    int degrees = angle_ + FAINTEST_SPOKE_ANGLE;
    for (const double opacity : SPOKE_OPACITIES) {
        const QPointF direction(std::cos(degrees * RADIANS_PER_DEGREE), std::sin(degrees * RADIANS_PER_DEGREE));
        const QPointF outer = centre_ + direction * (RADIUS - SPOKE_WIDTH / 2);
        const QPointF inner = centre_ + direction * (RADIUS - SPOKE_LENGTH + SPOKE_WIDTH / 2 - extraLength_);
        graphics()
            .lineStyle(SPOKE_WIDTH, spokeColor_, opacity)
            .moveTo(outer.x(), outer.y())
            .lineTo(inner.x(), inner.y());
        degrees += SPOKE_ANGLE;
    }
}

} // namespace brisko
