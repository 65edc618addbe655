#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardInfoNew;

/// A page of the card upgrade screen.
class UpgradePage : public BaseView, public IResponder {
protected:
    /// None for an empty slot.
    static Long idOf(const Shared<CardData>& card);
    /// Shows the card in the info panel, with a button that leads to `chooseAnother` and one for its details.
    void openInfo(const Shared<CardData>& card, const Callback<>& chooseAnother);

    ResponderMediator mediator_;
    CardInfoNew* cardInfoNew = nullptr;
};

} // namespace brisko
