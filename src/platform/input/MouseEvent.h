#pragma once

#include "platform/events/Event.h"

#include <QPointF>

namespace brisko {

class DisplayObject;

/// What a finger, or the mouse that stands for it, did. All but ROLL_OVER and ROLL_OUT bubble.
class MouseEvent : public Event {
public:
    static constexpr EventType<MouseEvent> MOUSE_DOWN{"mouseDown"};
    static constexpr EventType<MouseEvent> MOUSE_UP{"mouseUp"};
    static constexpr EventType<MouseEvent> MOUSE_MOVE{"mouseMove"};
    /// Pressed and released on the same object, with no scroll or swipe between.
    static constexpr EventType<MouseEvent> CLICK{"click"};
    static constexpr EventType<MouseEvent> DOUBLE_CLICK{"doubleClick"};
    static constexpr EventType<MouseEvent> MOUSE_OVER{"mouseOver"};
    static constexpr EventType<MouseEvent> MOUSE_OUT{"mouseOut"};
    /// The pointer entered or left the object and its descendants as a whole.
    static constexpr EventType<MouseEvent> ROLL_OVER{"rollOver"};
    static constexpr EventType<MouseEvent> ROLL_OUT{"rollOut"};
    static constexpr EventType<MouseEvent> MOUSE_WHEEL{"mouseWheel"};

    explicit MouseEvent(EventType<MouseEvent> type, QPointF at = {}, Bubbles bubbles = Bubbles::Yes)
        : Event(type.name, bubbles), stagePosition(at) {}

    /// The object that was hit.
    DisplayObject* target() const;

    QPointF stagePosition;
    bool buttonDown = false;
    /// Lines that the wheel turned, three to a notch; positive is away from the user.
    double delta = 0;
};

/// A quick drag that nothing claimed. Each offset is -1, 0 or +1; it bubbles from where the drag began.
class SwipeEvent : public Event {
public:
    static constexpr EventType<SwipeEvent> SWIPE{"swipe"};

    SwipeEvent(int x, int y) : Event(SWIPE.name, Bubbles::Yes), offsetX(x), offsetY(y) {}

    int offsetX;
    int offsetY;
};

} // namespace brisko
