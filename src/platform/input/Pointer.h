#pragma once

#include "platform/core/Singleton.h"
#include "platform/display/DisplayObject.h"
#include "platform/input/MouseEvent.h"
#include "platform/time/Clock.h"

namespace brisko {

/// The one finger or mouse. The window, the driver and tests move it, in stage coordinates; it turns that into events.
class Pointer : public Singleton<Pointer> {
public:
    enum class Look { Arrow, Hand, Text, Hidden };

    void press(QPointF at);
    void move(QPointF to);
    void release(QPointF at);
    void wheel(QPointF at, double lines);
    /// The mouse left the window.
    void leave();

    QPointF position() const { return position_; }

    /// For whoever scrolls by the current press: it ends in neither a click nor a swipe, and the pressed object is
    /// told that the pointer left it. Returns false when someone else claimed it first.
    bool claimDrag();

    void startDrag(DisplayObject* object, const std::optional<QRectF>& bounds);
    void stopDrag(const DisplayObject* object);

    /// Hides or shows the system's pointer.
    void setHidden(bool hidden) { hidden_ = hidden; }
    Look look() const;

private:
    void send(DisplayObject* target, EventType<MouseEvent> type, Event::Bubbles bubbles = Event::Bubbles::Yes);
    void hover(DisplayObject* target);
    void followDrag();
    bool swipe(DisplayObject& origin);
    void click(DisplayObject& target);

    QPointF position_;
    Weak<DisplayObject> hovered_;
    bool hidden_ = false;

    bool down_ = false;
    bool claimed_ = false;
    Weak<DisplayObject> pressed_;
    QPointF pressPosition_;
    Milliseconds pressTime_ = 0;
    Weak<DisplayObject> lastClicked_;
    Milliseconds lastClickTime_ = 0;

    Weak<DisplayObject> dragged_;
    QPointF grip_;
    std::optional<QRectF> dragBounds_;
};

} // namespace brisko
