#pragma once

#include "platform/display/Sprite.h"

#include <numbers>

namespace brisko {

class Timer;

/// Twelve spokes whose brightest goes round. It turns exactly while it is visible and on the stage.
class Spinner : public Sprite {
public:
    static constexpr int DEFAULT_ROTATION_INTERVAL = 50;
    static constexpr double DEFAULT_MINIMUM_SIZE = 40;
    static constexpr Rgb DEFAULT_SPOKE_COLOR = 0xFFFFFF;
    static constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;

    void setVisible(bool visible) override;
    /// Each start resets it to white.
    Rgb spokeColor() const { return spokeColor_; }
    void setSpokeColor(Rgb color) { spokeColor_ = color; }

    /// In degrees. It is kept across stops.
    int angle() const { return angle_; }

protected:
    /// `extraLength` lengthens the spokes towards the centre.
    Spinner(QPointF centre, double extraLength);

    QRectF contentBounds() const override;

private:
    void start();
    void stop();
    void step();
    void draw();

    QPointF centre_;
    double extraLength_;
    Ref<Timer> timer_;
    Rgb spokeColor_ = DEFAULT_SPOKE_COLOR;
    int angle_ = 0;
};

} // namespace brisko
