#pragma once

#include "framework/core/ListItem.h"
#include "platform/events/Event.h"

namespace brisko {

class DisplayObject;

/// A step of a drag (see `DragManager`).
class DragEvent : public Event {
public:
    /// To the initiator, on the first move and on the release.
    static constexpr EventType<DragEvent> DRAG_START{"dragStart"};
    static constexpr EventType<DragEvent> DRAG_COMPLETE{"dragComplete"};
    /// To the objects under the pointer, until one accepts the drop.
    static constexpr EventType<DragEvent> DRAG_ENTER{"dragEnter"};
    /// To the object that accepted.
    static constexpr EventType<DragEvent> DRAG_OVER{"dragOver"};
    static constexpr EventType<DragEvent> DRAG_EXIT{"dragExit"};
    static constexpr EventType<DragEvent> DRAG_DROP{"dragDrop"};

    DragEvent(EventType<DragEvent> type, DisplayObject* initiator, DisplayObject* image, ListItem source = {},
              Bubbles bubbles = Bubbles::Yes)
        : Event(type.name, bubbles), dragInitiator(initiator), dragImage(image), dragSource(std::move(source)) {}

    DisplayObject* const dragInitiator;
    DisplayObject* const dragImage;
    const ListItem dragSource;
};

} // namespace brisko
