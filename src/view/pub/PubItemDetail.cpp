/*
 * Shows a card from the pub with its price and buys it. The content comes from two sides:
 * setData() supplies the offer and its price, and the server's notice supplies the card's values
 * and opens the pop-up.
 */
#include "view/pub/PubItemDetail.h"

#include "components/figures/PriceTag.h"
#include "model/ApplicationCMD.h"
#include "model/records/ShopRecords.h"
#include "net/PubMessages.h"

namespace brisko {

void PubItemDetail::createChildren() {
    auto* window = addWindow({}, LINE_TOP);
    addFace(*window);
    price = addPrice(*window, LINE_TOP, "itemPrice");
    mediator_.initialized(this);
}

// Does not open anything. The offer is kept because the purchase needs its id and price.
void PubItemDetail::setData(const Shared<PubItemInfo>& offer) {
    offer_ = offer;
    price->setPrice(offer->sellCurrencyId, offer->sellPrePrice);
}

BusInterests PubItemDetail::listResponderinterests() const {
    return {ApplicationCMD::GC_PUB_ITEM_DETAIL};
}

void PubItemDetail::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_PUB_ITEM_DETAIL,
              [this](int /*pubItemID*/, int type, int heroAttribute, int equipmentType, const QString& name,
                     const QString& text, const QString& largeIcon, int quality, int country, int health, int attack,
                     int armor) {
                  // The notice carries no growth data, so the card is shown without any.
                  showPreview(type, heroAttribute, equipmentType, name, text, largeIcon, quality, country, health,
                              attack, armor, nullptr);
              });
}

void PubItemDetail::onAccept() {
    // Sends nothing until a row has handed over an offer.
    if (offer_)
        PubCGMessage::CG_BUY_PUB_ITEM(offer_->pubItemID, offer_->sellPrePrice);
}

} // namespace brisko
