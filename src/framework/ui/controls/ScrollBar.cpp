#include "framework/ui/controls/ScrollBar.h"

#include "framework/ui/controls/Button.h"
#include "framework/ui/core/Style.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

namespace brisko {

namespace {

constexpr double DEFAULT_LENGTH = 100;
constexpr double THICKNESS = 16;

} // namespace

ScrollBar::ScrollBar(Orientation orientation, const Callback<void(Event&)>& onChange) : orientation_(orientation) {
    if (onChange)
        addEventListener(Event::CHANGE, onChange);
}

void ScrollBar::init() {
    Component::init();
    if (orientation_ == Orientation::Vertical) {
        setActualSize(THICKNESS, DEFAULT_LENGTH);
        downButton_->setScaleY(-1);
    } else {
        setActualSize(DEFAULT_LENGTH, THICKNESS);
        upButton_->setRotation(-90);
        downButton_->setRotation(90);
    }
}

void ScrollBar::createChildren() {
    slider_ = add<ScrollSlider>({.name = "slider"}, orientation_);
    slider_->addEventListener(Event::CHANGE, this, [this] { dispatchEvent(Event::CHANGE); });
    upButton_ = addArrow("upButton", UP);
    downButton_ = addArrow("downButton", DOWN);
}

Button* ScrollBar::addArrow(const char* name, Direction direction) {
    auto* arrow = add<Button>({.name = name, .frame = {0, 0, THICKNESS, THICKNESS}});
    arrow->setSkinClass(Style::upArrow);
    arrow->setHitArea(QRectF(0, 0, THICKNESS, THICKNESS)); // Its empty caption is taller than it is.
    arrow->addEventListener(MouseEvent::MOUSE_DOWN, this, [this, direction] { onArrowPress(direction); });
    arrow->validateNow();
    return arrow;
}

void ScrollBar::setAutoHide(bool on) {
    autoHide_ = on;
    invalidateDisPlayList();
}

void ScrollBar::setPageSize(int size) {
    slider_->setPageSize(size);
    invalidateDisPlayList();
}

void ScrollBar::setThumbPercent(double share) {
    slider_->setThumbPercent(share);
    invalidateDisPlayList();
}

void ScrollBar::updateDisplayList() {
    Component::updateDisplayList();
    // Flipped or turned, an arrow reaches back from its position.
    if (orientation_ == Orientation::Vertical) {
        slider_->move(0, THICKNESS);
        slider_->setActualSize(THICKNESS, height() - 2 * THICKNESS);
        downButton_->move(0, height());
    } else {
        slider_->move(THICKNESS, 0);
        slider_->setActualSize(width() - 2 * THICKNESS, THICKNESS);
        upButton_->move(0, THICKNESS);
        downButton_->move(width(), 0);
    }
    slider_->validateNow();
    setVisible(!autoHide_ || thumbPercent() < 1);
}

void ScrollBar::onArrowPress(Direction direction) {
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &ScrollBar::onRelease);
    step(direction, DELAY_TIME + REPEAT_TIME);
}

void ScrollBar::step(Direction direction, Milliseconds untilNext) {
    nextStep_.cancel();
    nextStep_ = Scheduler::callLater(untilNext, {this, [this, direction] { step(direction, REPEAT_TIME); }});
    setValue(value() + direction * lineSize_);
    dispatchEvent(Event::CHANGE);
}

void ScrollBar::onRelease() {
    nextStep_.cancel();
    Stage::getInstance().removeEventListeners(this);
}

} // namespace brisko
