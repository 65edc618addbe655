#pragma once

#include "components/cards/CardPicker.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

/// The list from which the card to enhance is chosen. It is a child of the enhance screen.
class EnhanceCardRadioBag : public CardPicker, public IResponder {
public:
    EnhanceCardRadioBag();

    /// Asks for the cards of a kind; the caller makes the picker visible.
    void show(int kind);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void onMore() override { requestPage(cardscroller->nextStart()); }
    void onSort() override;
    void onConfirm(Long cardId) override;

    void requestPage(int start);

    ResponderMediator mediator_;
};

} // namespace brisko
