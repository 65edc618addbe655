#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class CardPicNew;
class Label;

/// Shows the auxiliary card that the server offers for an evolution, for the player to put in.
class puthelpcard : public BaseView, public IResponder {
public:
    /// An offer is dropped unless `isWanted` says that the page still has a use for it.
    explicit puthelpcard(const Callback<bool()>& isWanted) : isWanted_(isWanted) {}

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showOffer(const Shared<CardData>& card, int newFlag, int count, const QString& text);
    void putIn();
    void hide() { setVisible(false); }

    ResponderMediator mediator_;
    Callback<bool()> isWanted_;
    Shared<CardData> cardtarget_;

    CardPicNew* cardpic = nullptr;
    Label* helpnum = nullptr;
    Label* textdesc = nullptr;
};

} // namespace brisko
