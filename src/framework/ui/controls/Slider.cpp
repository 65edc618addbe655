/*
 * Keeps an unrounded value within a range and translates between it and the handle's offset along
 * the track. Code that sets the value goes through setValue, which clamps it and moves the handle
 * without an event. The player's input goes the other way: a track press or a drag turns an offset
 * into a value and raises the change event. Subclasses alter the handle's length, the direction
 * and the track press, and the shared conversion follows them.
 */
#include "framework/ui/controls/Slider.h"

#include "framework/ui/core/Style.h"
#include "platform/display/Stage.h"
#include "platform/input/Pointer.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

constexpr double DEFAULT_LENGTH = 100;
constexpr double DEFAULT_THICKNESS = 10;

} // namespace

Slider::Slider(Orientation orientation, const Callback<void(Event&)>& onChange) : orientation_(orientation) {
    if (onChange)
        addEventListener(Event::CHANGE, onChange);
}

void Slider::init() {
    Component::init();
    // This runs after the children exist and fixes both sides, with the long one along the
    // orientation.
    if (vertical())
        setActualSize(DEFAULT_THICKNESS, DEFAULT_LENGTH);
    else
        setActualSize(DEFAULT_LENGTH, DEFAULT_THICKNESS);
}

void Slider::createChildren() {
    track_ = add<Sprite>();
    track_->setFilters({getShadow(2, true)});
    handle_ = add<Sprite>();
    handle_->setFilters({getShadow(1)});
    handle_->setButtonMode(true);
    handle_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onHandlePress);
}

double Slider::value() const {
    // Rounds to the nearest tick, a half going up: 12.5 with a tick of 5 gives 15. A tick of 0
    // would divide by zero, so it means no rounding.
    return tick_ == 0 ? value_ : std::floor(value_ / tick_ + 0.5) * tick_;
}

void Slider::setValue(double value) {
    // std::clamp needs its bounds in order, while the range may run from 100 down to 0.
    value_ = std::clamp(value, std::min(minimum_, maximum_), std::max(minimum_, maximum_));
    placeHandle();
}

void Slider::setMinimum(double minimum) {
    minimum_ = minimum;
    // Clamps the present value again, as the new end may have left it outside the range.
    setValue(value_);
}

void Slider::setMaximum(double maximum) {
    maximum_ = maximum;
    setValue(value_);
}

void Slider::setSliderParams(double minimum, double maximum, double value) {
    // Both ends are stored before the value is clamped. Moving from 0–100 to 200–300 one end at a
    // time would clamp against a mixed range in between.
    minimum_ = minimum;
    maximum_ = maximum;
    setValue(value);
}

void Slider::setBackClick(bool on) {
    backClick_ = on;
    invalidateProperties();
}

void Slider::commitProperties() {
    if (backClick_)
        track_->addEventListener(MouseEvent::MOUSE_DOWN, this, &Slider::onTrackPress);
    else
        track_->removeEventListeners(this);
}

void Slider::updateDisplayList() {
    Component::updateDisplayList();
    drawTrack();
    drawHandle();
    // The offset depends on the length, so a resize moves the handle even when the value stays.
    placeHandle();
}

void Slider::drawTrack() {
    track_->graphics().clear().beginFill(Style::BACKGROUND).drawRect(0, 0, width(), height());
}

void Slider::drawHandle() {
    handle_->graphics().clear().beginFill(Style::BUTTON_FACE, 0).drawRect(1, 1, thickness() - 2, thickness() - 2);
}

double Slider::travel() const {
    // The handle's offset is that of its near edge, so it can move by the length less its own: 90
    // for a 100 long track and a handle of 10.
    return std::max(length() - handleLength(), 0.0);
}

double Slider::valueAt(double offset) const {
    // A handle that fills the track has one position, and dividing by its travel would fail.
    if (travel() == 0)
        return minimum_;
    // With a travel of 90 and a range of 0 to 100, offset 45 gives 50. On an upward slider offset
    // 0 is the maximum and 90 the minimum.
    return minimum_ + (runsUpward() ? travel() - offset : offset) / travel() * (maximum_ - minimum_);
}

void Slider::placeHandle() {
    // An empty range puts the handle at the minimum's end instead of dividing by zero. In a
    // reversed range both differences change sign, so the share stays between 0 and 1.
    const double offset = maximum_ == minimum_ ? 0 : (value_ - minimum_) / (maximum_ - minimum_) * travel();
    handle_->setPosition(pointAlong(runsUpward() ? travel() - offset : offset));
}

void Slider::onTrackPress() {
    const QPointF press = globalToLocal(Pointer::getInstance().position());
    pressTrack(vertical() ? press.y() : press.x());
    dispatchEvent(Event::CHANGE);
}

void Slider::pressTrack(double at) {
    // Centres the handle on the press: at 50 with a handle of 10, its edge goes to 45. Near the
    // ends valueAt can leave the range, and setValue clamps it.
    setValue(valueAt(at - handleLength() / 2));
}

void Slider::onHandlePress() {
    Pointer::getInstance().claimDrag(); // or a touch scroller around the slider would take it
    // The rectangle has no breadth, so the handle moves along the track and not across it.
    handle_->startDrag(QRectF({}, pointAlong(travel())));
    // Listening on the stage lets the drag go on when the pointer leaves the handle.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &Slider::onSlide);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &Slider::onDrop);
}

void Slider::onSlide() {
    const double value = valueAt(handleOffset());
    // The value is stored directly, as the drag has already placed the handle and setValue would
    // place it again. It is stored before the event, so listeners read the new one.
    if (std::exchange(value_, value) != value)
        dispatchEvent(Event::CHANGE);
}

void Slider::onDrop() {
    handle_->stopDrag();
    // Ends both stage listeners from onHandlePress; otherwise later pointer moves would still
    // reach onSlide.
    Stage::getInstance().removeEventListeners(this);
}

} // namespace brisko
