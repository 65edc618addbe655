#pragma once

#include "framework/ui/containers/HGroup.h"
#include "framework/ui/controls/BitmapImage.h"

namespace brisko {

class Label;

/// The picture of diamonds or of gold, 36 × 36.
class CurrencyIcon : public BitmapImage {
public:
    /// What is no `CurrencyType` leaves the picture as it is.
    void setCurrency(int currency);

private:
    void init() override;
};

/// A currency's picture, named `sellCurrencyId`, and an amount after it.
class PriceTag : public HGroup {
public:
    explicit PriceTag(const char* amountName = "itemPrice") : HGroup(2), amountName_(amountName) {}

    void setPrice(int currency, qint64 price);

    CurrencyIcon* sellCurrencyId = nullptr;
    Label* amount = nullptr;

private:
    void createChildren() override;

    const char* amountName_;
};

} // namespace brisko
