#pragma once

#include "platform/events/Event.h"

#include <QtCore/qnamespace.h>

namespace brisko {

class DisplayObject;

/// Bubbles from the object that has the focus, or happens on the stage.
class KeyboardEvent : public Event {
public:
    static constexpr EventType<KeyboardEvent> KEY_DOWN{"keyDown"};
    static constexpr EventType<KeyboardEvent> KEY_UP{"keyUp"};

    KeyboardEvent(EventType<KeyboardEvent> type, Qt::Key pressed, Qt::KeyboardModifiers held = {})
        : Event(type.name, Bubbles::Yes), key(pressed), modifiers(held) {}

    /// Both enter keys are Qt::Key_Return. A phone's back key is Qt::Key_Back; the window sends it for Escape.
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class FocusEvent : public Event {
public:
    static constexpr EventType<FocusEvent> FOCUS_IN{"focusIn"};
    static constexpr EventType<FocusEvent> FOCUS_OUT{"focusOut"};

    FocusEvent(EventType<FocusEvent> type, DisplayObject* other)
        : Event(type.name, Bubbles::Yes), relatedObject(other) {}

    /// Where the focus goes to or comes from.
    DisplayObject* relatedObject;
};

} // namespace brisko
