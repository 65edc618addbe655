#pragma once

#include "platform/events/Event.h"

namespace brisko {

/// A slot of a lineup strip was tapped.
class ClickPetListEvent : public Event {
public:
    static constexpr EventType<ClickPetListEvent> CLICK_PET_LIST{"ClickPetlist"};

    ClickPetListEvent(EventType<ClickPetListEvent> type, int slot, Bubbles bubbles = Bubbles::Yes)
        : Event(type.name, bubbles), index_(slot) {}

    /// The slot's place in the strip, from 0.
    int index() const { return index_; }
    /// A copy that has not been dispatched yet.
    ClickPetListEvent clone() const { return {{type()}, index_, bubbles() ? Bubbles::Yes : Bubbles::No}; }

private:
    int index_;
};

} // namespace brisko
