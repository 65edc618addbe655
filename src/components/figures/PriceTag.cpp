/*
 * Shows a price as a currency picture with the amount after it. setPrice passes the currency to
 * the icon, which picks its own source, and writes the amount as plain digits. Both children are
 * null until createChildren has run, so setPrice must come later.
 */
#include "components/figures/PriceTag.h"

#include "components/Theme.h"
#include "model/ids/CurrencyType.h"
#include "services/ResourcePath.h"

namespace brisko {

void CurrencyIcon::init() {
    BitmapImage::init();
    setDefaultSource({});
}

void CurrencyIcon::setCurrency(int currency) {
    if (currency == CurrencyType::DIAMOND)
        setSource(ResourcePath::getDiamondEmbedPath());
    else if (currency == CurrencyType::GOLD)
        setSource(ResourcePath::getGoldEmbedPath());
}

void PriceTag::createChildren() {
    sellCurrencyId = add<CurrencyIcon>({.name = "sellCurrencyId", .touchable = false});
    amount = add(Theme::label({}, Theme::figure), {.name = amountName_});
}

void PriceTag::setPrice(int currency, qint64 price) {
    sellCurrencyId->setCurrency(currency);
    amount->setText(QString::number(price));
}

} // namespace brisko
