/*
 * Gives the slider its scroll-bar behaviour: pictures for track and thumb, a thumb sized by the
 * visible share, and track presses that move by a page. The setters store a number and ask for a
 * display pass, in which the base class calls drawTrack and drawHandle here. The base class also
 * places the handle, using the handleLength given here.
 */
#include "framework/ui/controls/ScrollSlider.h"

#include "framework/ui/core/Style.h"

#include <cmath>

namespace brisko {

namespace {

DisplayObject* addPicture(Sprite& parent, const Skin& skin, const QString& name) {
    const Ref<DisplayObject> picture = skin.create();
    if (!picture)
        return nullptr;
    picture->setName(name);
    return parent.addChild(picture);
}

} // namespace

void ScrollSlider::init() {
    Slider::init();
    // The base init has built the handle that this call moves. The range 1 to 1 is empty, so the
    // value 0 is clamped to 1.
    setSliderParams(1, 1, 0);
}

void ScrollSlider::createChildren() {
    Slider::createChildren();
    trackPicture_ = addPicture(*track_, Style::track, QStringLiteral("track"));
    thumbPicture_ = addPicture(*handle_, Style::thumb, QStringLiteral("thumb"));
}

void ScrollSlider::setPageSize(int size) {
    pageSize_ = size;
    invalidateDisPlayList();
}

void ScrollSlider::setThumbPercent(double share) {
    // fmin skips a NaN, so a share of 0.0 / 0 lines becomes a full-length thumb.
    thumbPercent_ = std::fmin(share, 1);
    invalidateDisPlayList();
}

double ScrollSlider::handleLength() const {
    // A 200 long bar with a share of 0.25 gets a thumb of 50. With 0.01 the result would be 2, so
    // a thickness of 10 wins and the thumb can still be grabbed.
    return std::fmax(thickness(), std::round(length() * thumbPercent_));
}

void ScrollSlider::drawTrack() {
    stretch(trackPicture_, length());
}

void ScrollSlider::drawHandle() {
    stretch(thumbPicture_, handleLength());
}

/// The pictures stand upright, so a horizontal bar turns them.
void ScrollSlider::stretch(DisplayObject* picture, double length) const {
    if (!picture)
        return;
    // Sizes are set while the picture is upright, so width means thickness whatever an earlier
    // pass did.
    picture->setRotation(0);
    picture->setWidth(thickness());
    picture->setHeight(length);
    if (!vertical()) {
        picture->setRotation(-90);
        // The turn about the origin leaves the picture above the bar; this moves it back down.
        picture->setY(thickness());
    }
}

void ScrollSlider::pressTrack(double at) {
    // In a reversed range, going further along the track lowers the value, so the comparison
    // flips. From 1 to 21 with value 5 and page 10, a press past the thumb gives 15; setValue
    // clamps the result.
    const bool forward = (at >= handleOffset()) == (maximum() > minimum());
    setValue(rawValue() + (forward ? pageSize_ : -pageSize_));
}

} // namespace brisko
