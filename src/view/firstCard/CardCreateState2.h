#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

#include <optional>

namespace brisko {

class Button;
class CreateCardItem2;
class MouseEvent;
class SwipeEvent;

/// A newcomer's choice of a first card: a carousel that swipes turn, whose middle card is the pick.
class CardCreateState2 : public Group, public IResponder {
public:
    /// The cards on offer; none until the server has named them.
    static inline std::optional<List<CardEntitySimpleClientInfo>> cardEntitySimpleClientInfo;

    /// Shows a new carousel of the cards on offer, or hides the overlay when there is no offer.
    void isShow();
    /// Counts around the list in both directions. Null when the list is empty.
    static Shared<CardEntitySimpleClientInfo> getIndexCard(int position);

    BusInterests listResponderinterests() const override { return {}; }
    void handleResponder(const Notice&) override {}

    Group* cardGroup = nullptr;
    Button* confirmButton = nullptr;

protected:
    void createChildren() override;
    void creationCompleteHandler() override { isShow(); }

private:
    void buildCarousel();
    void arrange(void (CreateCardItem2::*putInSlot)(int));
    void turn(const SwipeEvent& swipe);
    void confirm(MouseEvent& tap);

    /// In the order of the list.
    std::vector<CreateCardItem2*> items;
    int centre_ = 0;
};

} // namespace brisko
