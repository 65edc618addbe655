#pragma once

#include "model/records/ShopRecords.h"
#include "view/mall/OfferRow.h"

namespace brisko {

class PriceTag;

/// A card on offer in the pub, and how often it can still be bought.
class PubItemRender : public OfferRow<PubItemInfo> {
    void createChildren() override;
    void draw(const PubItemInfo& offer) override;
    void onPicture() override;
    void onBuy() override;

    PriceTag* price = nullptr;
    Label* leftBuyTimes = nullptr;
};

} // namespace brisko
