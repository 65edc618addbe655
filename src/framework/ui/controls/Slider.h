#pragma once

#include "framework/ui/core/Component.h"

namespace brisko {

enum class Orientation { Horizontal, Vertical };

/// Picks a number in a range with a handle on a track. `Event::CHANGE` is raised only when the
/// player moves it. The ends of the range may be given in either order.
class Slider : public Component {
public:
    static constexpr Orientation HORIZONTAL = Orientation::Horizontal;
    static constexpr Orientation VERTICAL = Orientation::Vertical;

    explicit Slider(Orientation orientation = HORIZONTAL, const Callback<void(Event&)>& onChange = {});

    /// Rounded to a multiple of the tick.
    double value() const;
    double rawValue() const { return value_; }
    void setValue(double value);
    double minimum() const { return minimum_; }
    void setMinimum(double minimum);
    double maximum() const { return maximum_; }
    void setMaximum(double maximum);
    void setSliderParams(double minimum, double maximum, double value);
    double tick() const { return tick_; }
    void setTick(double tick) { tick_ = tick; }
    /// Whether a press on the track moves the value.
    bool backClick() const { return backClick_; }
    void setBackClick(bool on);

    const Sprite& handle() const { return *handle_; }

protected:
    void init() override;
    void createChildren() override;
    void commitProperties() override;
    void updateDisplayList() override;

    virtual void drawTrack();
    virtual void drawHandle();
    /// The room that the handle takes along the track.
    virtual double handleLength() const { return thickness(); }
    /// Whether the minimum lies at the bottom, not at the left or top.
    virtual bool runsUpward() const { return vertical(); }
    /// `at` is the distance of the press along the track.
    virtual void pressTrack(double at);

    bool vertical() const { return orientation_ == VERTICAL; }
    double length() const { return vertical() ? height() : width(); }
    double thickness() const { return vertical() ? width() : height(); }
    double handleOffset() const { return vertical() ? handle_->y() : handle_->x(); }

    Sprite* track_ = nullptr;
    Sprite* handle_ = nullptr;

private:
    double travel() const;
    QPointF pointAlong(double offset) const { return vertical() ? QPointF(0, offset) : QPointF(offset, 0); }
    double valueAt(double offset) const;
    void placeHandle();

    void onTrackPress();
    void onHandlePress();
    void onSlide();
    void onDrop();

    Orientation orientation_;
    double value_ = 0;
    double minimum_ = 0;
    double maximum_ = 100;
    double tick_ = 0.01;
    bool backClick_ = true;
};

} // namespace brisko
