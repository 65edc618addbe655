#pragma once

#include "model/cards/CardData.h"
#include "view/mall/ShopCardDetail.h"

namespace brisko {

class FormItem;

/// One card of the gacha, large: a card of a draw, or the card of a bonus as the server describes it.
class gashaponInfoPanel : public ShopCardDetail {
public:
    /// Opens on a card that the player has drawn.
    void setCardInfo(const Shared<CardData>& card);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void onAccept() override;

    FormItem* getInfo = nullptr;
};

} // namespace brisko
