/*
 * Declares the row for one mall item, which adds a badge and a crossed-out old price to the shared
 * offer layout.
 */
#pragma once

#include "model/records/ShopRecords.h"
#include "view/mall/OfferRow.h"

namespace brisko {

class PriceTag;

/// An item on sale, with its discount.
class MallItemRender : public OfferRow<MallItemInfo> {
    void createChildren() override;
    void draw(const MallItemInfo& item) override;
    void onPicture() override;
    void onBuy() override;

    BitmapImage* itemDiscount = nullptr;
    PriceTag* itemPrice = nullptr;
    // Holds the old price and its line, so that both hide together when nothing is reduced.
    Group* discountGroup = nullptr;
    Label* mallItemPrevPrice = nullptr;
    BitmapImage* deleteLine = nullptr;
};

} // namespace brisko
