/*
 * Turns one pointer's input into mouse events on whatever the hit test finds. A press, release or
 * wheel goes through move() first, so position_ and an object being dragged are up to date before
 * its own event is sent. press() records where, when and on what it began; release() compares with
 * that to choose between a swipe, a click and neither. Objects are remembered by weak references,
 * since listeners run in between and may remove them.
 */
#include "platform/input/Pointer.h"

#include "platform/core/Diagnostics.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/input/TextInputClient.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double SWIPE_DISTANCE = 80;
constexpr Milliseconds SWIPE_TIME = 800;
constexpr Milliseconds DOUBLE_CLICK_TIME = 400;

/// The object and its ancestors, innermost first.
std::vector<Ref<DisplayObject>> lineOf(DisplayObject* object) {
    std::vector<Ref<DisplayObject>> line;
    for (; object; object = object->parent())
        line.emplace_back(object);
    return line;
}

bool takesText(const DisplayObject* object) {
    const auto* client = dynamic_cast<const TextInputClient*>(object);
    return client && client->acceptsText();
}

// An object's position is in its parent's coordinates, so a stage point must be converted to those
// before the two are compared.
QPointF inParentOf(const DisplayObject& object, QPointF stagePoint) {
    return object.parent() ? object.parent()->globalToLocal(stagePoint) : stagePoint;
}

} // namespace

void Pointer::press(QPointF at) {
    move(at);
    const Ref<DisplayObject> target = HitTest::targetAt(at);
    down_ = true;
    claimed_ = false;
    pressed_ = target;
    pressPosition_ = at;
    pressTime_ = Clock::now();
    // move() skips its own hover when the position has not changed, so a press in the same place
    // still needs this one.
    hover(target);
    if (takesText(target))
        runGuarded([&] { Stage::getInstance().setFocus(target); });
    send(target, MouseEvent::MOUSE_DOWN);
}

void Pointer::move(QPointF to) {
    // Stores the new position and stops if it equals the old one, so repeated calls at one point
    // send nothing.
    if (std::exchange(position_, to) == to)
        return;
    followDrag();
    const Ref<DisplayObject> target = HitTest::targetAt(to);
    // claimDrag() has told the hovered object that the pointer left; hovering again during the
    // drag would undo that.
    if (!claimed_)
        hover(target);
    send(target, MouseEvent::MOUSE_MOVE);
}

void Pointer::release(QPointF at) {
    move(at);
    if (!std::exchange(down_, false))
        return;
    const Ref<DisplayObject> target = HitTest::targetAt(at);
    const Ref<DisplayObject> origin = pressed_.get();
    // Worked out before MOUSE_UP goes out, because a listener may call stopDrag() and so clear
    // dragged_. An object dropped exactly where it was pressed can still be clicked.
    const bool dragged = std::exchange(claimed_, false) || (dragged_ && at != pressPosition_);
    send(target, MouseEvent::MOUSE_UP);
    // The swipe is tried first, so a long, quick movement that stays within one object does not
    // click it as well.
    if (!dragged && origin && !swipe(*origin) && origin == target)
        click(*target);
}

void Pointer::wheel(QPointF at, double lines) {
    move(at);
    MouseEvent event(MouseEvent::MOUSE_WHEEL, at);
    event.delta = lines;
    runGuarded([&] { HitTest::targetAt(at)->dispatchEvent(event); });
}

void Pointer::leave() {
    hover(nullptr);
    runGuarded([] { Stage::getInstance().dispatchEvent(Stage::MOUSE_LEAVE); });
}

bool Pointer::claimDrag() {
    if (!down_ || std::exchange(claimed_, true))
        return false;
    hover(nullptr);
    return true;
}

void Pointer::send(DisplayObject* target, EventType<MouseEvent> type, Event::Bubbles bubbles) {
    MouseEvent event(type, position_, bubbles);
    event.buttonDown = down_;
    runGuarded([&] { target->dispatchEvent(event); });
}

// Compares two lines of ancestors. Going from A to its sibling B under P, A gets MOUSE_OUT and
// ROLL_OUT, then B gets ROLL_OVER and MOUSE_OVER; P is in both lines and gets no roll event.
void Pointer::hover(DisplayObject* target) {
    if (hovered_.get() == target)
        return;
    const auto left = lineOf(hovered_);
    const auto entered = lineOf(target);
    hovered_ = target;
    const auto isIn = [](const auto& line, DisplayObject* object) {
        return std::ranges::count(line, object, &Ref<DisplayObject>::get) > 0;
    };

    if (!left.empty())
        send(left.front(), MouseEvent::MOUSE_OUT);
    for (DisplayObject* object : left)
        if (!isIn(entered, object))
            send(object, MouseEvent::ROLL_OUT, Event::Bubbles::No);
    for (auto object = entered.rbegin(); object != entered.rend(); ++object)
        if (!isIn(left, *object))
            send(*object, MouseEvent::ROLL_OVER, Event::Bubbles::No);
    if (target)
        send(target, MouseEvent::MOUSE_OVER);
}

bool Pointer::swipe(DisplayObject& origin) {
    const QPointF way = position_ - pressPosition_;
    // The longer axis decides: (90, -40) is sideways and gives the offsets (1, 0), while (60, 70)
    // is vertical and falls short of the distance.
    const bool sideways = std::abs(way.x()) >= std::abs(way.y());
    const double distance = sideways ? way.x() : way.y();
    if (std::abs(distance) < SWIPE_DISTANCE || Clock::now() - pressTime_ > SWIPE_TIME || takesText(&origin))
        return false;
    const int direction = distance > 0 ? 1 : -1;
    runGuarded([&] { origin.dispatchEvent(sideways ? SwipeEvent(direction, 0) : SwipeEvent(0, direction)); });
    return true;
}

void Pointer::click(DisplayObject& target) {
    const bool second = target.doubleClickEnabled() && lastClicked_.get() == &target &&
                        Clock::now() - lastClickTime_ <= DOUBLE_CLICK_TIME;
    // Forgetting the object after a double click makes a third quick click a plain one again.
    lastClicked_ = second ? nullptr : &target;
    lastClickTime_ = Clock::now();
    send(&target, second ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK);
}

void Pointer::startDrag(DisplayObject* object, const std::optional<QRectF>& bounds) {
    dragged_ = object;
    // Keeps the distance between pointer and object, so that the object does not jump to the
    // pointer when the drag starts.
    grip_ = inParentOf(*object, position_) - object->position();
    // std::clamp() needs a lower bound that is not above the upper one, so a rectangle of negative
    // size is turned round here.
    dragBounds_ = bounds ? std::optional(bounds->normalized()) : std::nullopt;
}

void Pointer::stopDrag(const DisplayObject* object) {
    if (dragged_.get() == object)
        dragged_ = nullptr;
}

void Pointer::followDrag() {
    if (!dragged_)
        return;
    QPointF place = inParentOf(*dragged_, position_) - grip_;
    if (dragBounds_)
        place = {std::clamp(place.x(), dragBounds_->left(), dragBounds_->right()),
                 std::clamp(place.y(), dragBounds_->top(), dragBounds_->bottom())};
    dragged_->setPosition(place);
}

Pointer::Look Pointer::look() const {
    if (hidden_)
        return Look::Hidden;
    if (takesText(hovered_))
        return Look::Text;
    for (const DisplayObject* object = hovered_; object; object = object->parent())
        if (const auto* sprite = dynamic_cast<const Sprite*>(object); sprite && sprite->buttonMode())
            return Look::Hand;
    return Look::Arrow;
}

} // namespace brisko
