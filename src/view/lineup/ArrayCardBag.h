#pragma once

#include "components/cards/CardPicker.h"
#include "components/cards/CardRow.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class CardInfoNew;

/// The list from which the player fills a place of the lineup.
class ArrayCardBag : public CardPicker, public IResponder {
public:
    ArrayCardBag();

    /// Starts afresh and asks for the first page. The caller makes the picker visible.
    void show(int bagType, int slot);
    void clear() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    /// The slot that the chosen card goes to.
    int HeroSlot = -1;
    CardInfoNew* cardinfo = nullptr;

protected:
    void createChildren() override;
    void onMore() override { askForPage(cardscroller->nextStart()); }
    void onSort() override;
    void onConfirm(Long cardId) override;

private:
    void askForPage(int start);

    ResponderMediator mediator_;
};

/// A row of that list. A tap on its picture shows the card.
class ArrayCardBagItemRadioRender : public CardRadioRow {
protected:
    void onHead() override;
};

} // namespace brisko
