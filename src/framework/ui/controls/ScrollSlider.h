#pragma once

#include "framework/ui/controls/Slider.h"

namespace brisko {

/// The track and thumb of a `ScrollBar`. The thumb is as long as the visible share of what
/// scrolls, and a press on the track pages toward it.
class ScrollSlider : public Slider {
public:
    using Slider::Slider;

    int pageSize() const { return pageSize_; }
    void setPageSize(int size);
    double thumbPercent() const { return thumbPercent_; }
    void setThumbPercent(double share);

protected:
    void init() override;
    void createChildren() override;
    void drawTrack() override;
    void drawHandle() override;
    double handleLength() const override;
    bool runsUpward() const override { return false; }
    void pressTrack(double at) override;

private:
    void stretch(DisplayObject* picture, double length) const;

    DisplayObject* trackPicture_ = nullptr;
    DisplayObject* thumbPicture_ = nullptr;
    int pageSize_ = 1;
    double thumbPercent_ = 1;
};

} // namespace brisko
