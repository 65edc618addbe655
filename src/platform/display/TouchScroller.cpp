/*
 * Scrolls a holder sprite by writing two watchable positions, one for each axis. A press starts a
 * trail of samples and listens on the stage; a move beyond the slop claims the drag, and the
 * release turns the latest samples into a glide that runs frame by frame until it rests. The
 * scroller's own writes go through scrollTo(), which sets movingItself_; onPositionChanged() takes
 * any other write as coming from outside and ends the glides. Size changes start a glide too when
 * the position has come to lie past the content.
 */
#include "platform/display/TouchScroller.h"

#include "platform/display/Stage.h"
#include "platform/input/Pointer.h"
#include "platform/time/Frame.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

/// A press that wanders less than this is still a tap.
constexpr double SLOP = 12;
/// The share of a drag that the content follows beyond an end.
constexpr double OVERDRAG = 0.4;
/// A fling goes by the last stretch of the drag.
constexpr Milliseconds FLING_WINDOW = 100;
/// A growing list takes a few frames to reach its size, and is not pulled back before it has.
constexpr Milliseconds SETTLE_DELAY = 100;

// Speeds, in pixels a second.
constexpr double MAX_SPEED = 4000;
constexpr double REST_SPEED = 20;
/// A press on content that is faster than this stops it and is no tap.
constexpr double CATCH_SPEED = 200;

// What is left after each frame.
constexpr double FRICTION = 0.92;
constexpr double BRAKE = 0.35;
constexpr double SPRING = 0.68;

constexpr double WHEEL_LINE = 32;
constexpr double THUMB_THICKNESS = 6;
constexpr double THUMB_MIN_LENGTH = 36;
constexpr double THUMB_MARGIN = 2;
constexpr double THUMB_STAY_SECONDS = 0.5;
constexpr double THUMB_FADE_SECONDS = 0.3;
constexpr Rgb THUMB_COLOR = 0xF2DFA7;

double along(std::size_t axis, QPointF point) {
    return axis == 0 ? point.x() : point.y();
}

} // namespace

double TouchScroller::Axis::overshoot(double at) const {
    return at - std::clamp(at, 0.0, end());
}

// The axes hold references into viewport, which is declared before them and so is built first.
TouchScroller::TouchScroller() : axes_{{{viewport.horizontalScrollPosition}, {viewport.verticalScrollPosition}}} {}

void TouchScroller::onCreated() {
    holder_ = addNew<Sprite>();
    thumbs_ = addNew<Sprite>(); // A plain shape would hand its taps to the scroller, not to the row below.
    thumbs_->setMouseEnabled(false);
    for (const Axis& axis : axes_)
        axis.position.watch({this, &TouchScroller::onPositionChanged});
    addEventListener(MouseEvent::MOUSE_DOWN, this, &TouchScroller::onPress);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TouchScroller::onWheel);
    resizeWindow();
}

void TouchScroller::setWidth(double width) {
    if (std::exchange(axes_[0].window, width) != width)
        resizeWindow();
}

void TouchScroller::setHeight(double height) {
    if (std::exchange(axes_[1].window, height) != height)
        resizeWindow();
}

void TouchScroller::resizeWindow() {
    setClipRect(QRectF(0, 0, width(), height()));
    graphics().clear().beginFill(0, 0).drawRect(0, 0, width(), height()); // so that the gaps between rows drag too
    settleSoon();
}

void TouchScroller::setContentSize(QSizeF size) {
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const double length = along(i, {size.width(), size.height()});
        const double before = std::exchange(axes_[i].content, length);
        if (length < before)
            settle();
        else if (length > before)
            settleSoon();
    }
}

void TouchScroller::settleSoon() {
    // Restarts the wait, so a list that grows in steps is pulled back only after it has kept its
    // size for the whole delay.
    Scheduler::cancelAll(this);
    if (axes_[0].isPastContent() || axes_[1].isPastContent())
        Scheduler::callLater(SETTLE_DELAY, {this, &TouchScroller::settle});
}

void TouchScroller::settle() {
    for (Axis& axis : axes_) {
        if (axis.isPastContent() && !axis.dragged && !axis.gliding)
            startGliding(axis, 0);
    }
}

void TouchScroller::onPositionChanged() {
    // The content moves by whole pixels, while the position keeps its fraction for the next step
    // of a glide.
    holder_->setPosition({-std::round(axes_[0].position.get()), -std::round(axes_[1].position.get())});
    if (movingItself_)
        return;
    for (Axis& axis : axes_)
        axis.gliding = false;
}

/// False when a watcher put the position somewhere else.
bool TouchScroller::scrollTo(Axis& axis, double position) {
    // Without this mark, onPositionChanged() would take the write for one from outside and clear
    // gliding on both axes.
    movingItself_ = true;
    axis.position = position;
    movingItself_ = false;
    flashThumbs();
    return axis.position.get() == position;
}

void TouchScroller::onPress(MouseEvent& event) {
    bool fast = false;
    for (Axis& axis : axes_) {
        // The speed counts only if a glide was running, since velocity keeps its last value after
        // a glide is stopped.
        fast |= std::exchange(axis.gliding, false) && std::abs(axis.velocity) > CATCH_SPEED;
        axis.dragged = false;
    }
    claimed_ = fast && Pointer::getInstance().claimDrag();
    pressPoint_ = globalToLocal(event.stagePosition);
    trail_ = {{pressPoint_, Clock::now()}};
    // An inner scroller hears the press first, so it also hears each move first.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &TouchScroller::onDrag);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &TouchScroller::onRelease);
}

void TouchScroller::onDrag(MouseEvent& event) {
    if (!event.buttonDown) // The release never reached the stage.
        return onRelease();
    const QPointF point = globalToLocal(event.stagePosition);
    trail_.push_back({point, Clock::now()});
    if (!axes_[0].dragged && !axes_[1].dragged && !beginDrag(point - pressPoint_))
        return;
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        Axis& axis = axes_[i];
        // The position runs against the finger. Beyond an end only 0.4 of the way counts: from 0,
        // a pull of 50 down wants -50, overshoots by -50 and lands at -50 + 30 = -20.
        const double wanted = axis.pressPosition - along(i, point - pressPoint_);
        if (axis.dragged)
            scrollTo(axis, wanted - axis.overshoot(wanted) * (1 - OVERDRAG));
    }
}

bool TouchScroller::beginDrag(QPointF way) {
    // The larger component decides, and a tie counts as vertical. If that axis cannot move, no
    // drag begins, even if the other axis could.
    const std::size_t main = std::abs(way.x()) > std::abs(way.y()) ? 0 : 1;
    if (std::abs(along(main, way)) < SLOP || axes_[main].end() == 0)
        return false;
    claimed_ = claimed_ || Pointer::getInstance().claimDrag();
    if (!claimed_)
        return false;
    for (Axis& axis : axes_) {
        axis.dragged = axis.end() > 0;
        // Undoes the overdrag so that the content does not jump when the drag begins. Caught at
        // -40, the press counts as -40 - 40 * 1.5 = -100, which onDrag() turns back into -100 + 60
        // = -40.
        axis.pressPosition = axis.position + axis.overshoot(axis.position) * (1 / OVERDRAG - 1);
    }
    return true;
}

void TouchScroller::onRelease() {
    Stage::getInstance().removeEventListeners(this);
    const QPointF velocity = flingVelocity();
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        Axis& axis = axes_[i];
        const bool dragged = std::exchange(axis.dragged, false);
        const bool beyond = axis.overshoot(axis.position) != 0;
        // A press that caught the content beyond an end must restart the spring even without a
        // drag. Within the ends the speed is negated, as the position runs against the finger.
        if (dragged || (beyond && axis.content > 0))
            startGliding(axis, beyond ? 0 : -along(i, velocity));
    }
}

QPointF TouchScroller::flingVelocity() const {
    const Milliseconds now = Clock::now();
    const auto recent = std::ranges::find_if(trail_, [&](const Sample& s) { return now - s.time <= FLING_WINDOW; });
    // A finger that rested longer than the window leaves no recent sample and so no fling; equal
    // times would divide by zero. A way of 30 pixels in 60 ms gives 500 a second.
    if (recent == trail_.end() || recent->time == now)
        return {};
    return (trail_.back().point - recent->point) * 1000 / double(now - recent->time);
}

void TouchScroller::onWheel(MouseEvent& event) {
    Axis& axis = axes_[1].end() > 0 ? axes_[1] : axes_[0];
    const double position = std::clamp(axis.position - event.delta * WHEEL_LINE * lineSize_, 0.0, axis.end());
    if (axis.end() == 0 || position == axis.position.get())
        return; // Left to an outer scroller.
    axis.gliding = false;
    scrollTo(axis, position);
    event.stopPropagation();
}

void TouchScroller::startGliding(Axis& axis, double velocity) {
    axis.velocity = std::clamp(velocity, -MAX_SPEED, MAX_SPEED);
    axis.gliding = true;
    // Both axes share this listener, and animate() drops it once neither of them glides.
    Frame::getInstance().addEventListener(Frame::ANIMATE, this, &TouchScroller::animate);
}

void TouchScroller::animate() {
    for (Axis& axis : axes_) {
        if (axis.gliding)
            glide(axis);
    }
    if (!axes_[0].gliding && !axes_[1].gliding)
        Frame::getInstance().removeEventListeners(this);
}

void TouchScroller::glide(Axis& axis) {
    const double overshoot = axis.overshoot(axis.position);
    // Within the ends, a fling at 4000 falls below REST_SPEED on its 64th frame; beyond an end, a
    // speed of 1000 does so on the fourth.
    axis.velocity *= overshoot == 0 ? FRICTION : BRAKE;
    if (std::abs(axis.velocity) >= REST_SPEED) {
        axis.gliding = scrollTo(axis, axis.position + axis.velocity / Frame::RATE);
        return;
    }
    // Too slow to go on, the axis springs back: 40 pixels beyond an end become 27.2, then 18.5,
    // and less than 1 lands exactly on the end. Within the ends nothing is left over, so the glide
    // is done.
    const double nearest = std::clamp(axis.position.get(), 0.0, axis.end());
    const double left = std::abs(overshoot) < 1 ? 0 : overshoot * SPRING;
    axis.gliding = scrollTo(axis, nearest + left) && left != 0;
}

void TouchScroller::flashThumbs() {
    Graphics& pen = thumbs_->graphics().clear().lineStyle(1, 0, 0.35).beginFill(THUMB_COLOR, 0.8);
    for (std::size_t i = 0; i < axes_.size(); ++i) {
        const Axis& axis = axes_[i];
        if (axis.end() == 0)
            continue;
        // A window of 300 over content of 900 gives a thumb of 100, which at position 300 of 600
        // starts at 0.5 * 200 = 100. Beyond an end, the clamp below holds the thumb at the edge.
        const double length = std::max(axis.window * axis.window / axis.content, THUMB_MIN_LENGTH);
        const double start = std::clamp(axis.position / axis.end(), 0.0, 1.0) * (axis.window - length);
        const double side = axes_[1 - i].window - THUMB_THICKNESS - THUMB_MARGIN;
        if (i == 0)
            pen.drawRoundRect(start, side, length, THUMB_THICKNESS, THUMB_THICKNESS);
        else
            pen.drawRoundRect(side, start, THUMB_THICKNESS, length, THUMB_THICKNESS);
    }
    thumbs_->setAlpha(1);
    // A fade still under way would pull the alpha down again. This must come before the new tween,
    // or it would kill that one too.
    Tween::killTweensOf(thumbs_);
    Tween::to(thumbs_, THUMB_FADE_SECONDS, {.alpha = 0, .delay = THUMB_STAY_SECONDS});
}

} // namespace brisko
