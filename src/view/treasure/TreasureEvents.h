#pragma once

#include "model/records/RecordsFwd.h"
#include "platform/events/Event.h"

namespace brisko {

/// A treasure's name was tapped.
class ClickTreasureListEvent : public Event {
public:
    static constexpr EventType<ClickTreasureListEvent> CLICK_TREASURE_LIST{"ClickTreasurelist"};

    explicit ClickTreasureListEvent(int position = 0, Bubbles bubbles = Bubbles::Yes)
        : Event(CLICK_TREASURE_LIST.name, bubbles), index(position) {}

    /// A copy that has not been dispatched yet.
    ClickTreasureListEvent clone() const {
        return ClickTreasureListEvent(index, bubbles() ? Bubbles::Yes : Bubbles::No);
    }

    int index;
};

/// A piece was tapped.
class TreasureClickEvent : public Event {
public:
    static constexpr EventType<TreasureClickEvent> CLICK_TREASURE{"TreasureClick"};

    explicit TreasureClickEvent(const Shared<PieceClientInfoData>& piece, Bubbles bubbles = Bubbles::Yes)
        : Event(CLICK_TREASURE.name, bubbles), pieceInfo(piece) {}

    /// A copy that has not been dispatched yet.
    TreasureClickEvent clone() const { return TreasureClickEvent(pieceInfo, bubbles() ? Bubbles::Yes : Bubbles::No); }

    Shared<PieceClientInfoData> pieceInfo;
};

} // namespace brisko
