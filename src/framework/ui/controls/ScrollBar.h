#pragma once

#include "framework/ui/controls/ScrollSlider.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class Button;

/// Two arrows with a `ScrollSlider` between them. An arrow that is held repeats. `Event::CHANGE` is
/// raised for every step and for every change that the player makes with the slider.
class ScrollBar : public Component {
public:
    static constexpr Milliseconds DELAY_TIME = 500;
    static constexpr Milliseconds REPEAT_TIME = 100;

    explicit ScrollBar(Orientation orientation, const Callback<void(Event&)>& onChange = {});

    /// Hides the bar while everything is in view.
    bool autoHide() const { return autoHide_; }
    void setAutoHide(bool on);
    /// The step of an arrow.
    int lineSize() const { return lineSize_; }
    void setLineSize(int size) { lineSize_ = size; }
    /// The step of a press on the track.
    int pageSize() const { return slider_->pageSize(); }
    void setPageSize(int size);
    double thumbPercent() const { return slider_->thumbPercent(); }
    void setThumbPercent(double share);

    double value() const { return slider_->value(); }
    void setValue(double value) { slider_->setValue(value); }
    double minimum() const { return slider_->minimum(); }
    void setMinimum(double minimum) { slider_->setMinimum(minimum); }
    double maximum() const { return slider_->maximum(); }
    void setMaximum(double maximum) { slider_->setMaximum(maximum); }
    void setSliderParams(double minimum, double maximum, double value) {
        slider_->setSliderParams(minimum, maximum, value);
    }

protected:
    void init() override;
    void createChildren() override;
    void updateDisplayList() override;

private:
    enum Direction { UP = -1, DOWN = 1 };

    Button* addArrow(const char* name, Direction direction);
    void onArrowPress(Direction direction);
    void step(Direction direction, Milliseconds untilNext);
    void onRelease();

    Orientation orientation_;
    ScrollSlider* slider_ = nullptr;
    Button* upButton_ = nullptr;
    Button* downButton_ = nullptr;
    DelayedCall nextStep_;
    int lineSize_ = 1;
    bool autoHide_ = false;
};

class VScrollBar : public ScrollBar {
public:
    explicit VScrollBar(const Callback<void(Event&)>& onChange = {}) : ScrollBar(Orientation::Vertical, onChange) {}
};

class HScrollBar : public ScrollBar {
public:
    explicit HScrollBar(const Callback<void(Event&)>& onChange = {}) : ScrollBar(Orientation::Horizontal, onChange) {}
};

} // namespace brisko
