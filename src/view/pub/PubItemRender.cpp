/*
 * Draws one card offer of the pub and handles its taps. The picture asks the server for the card's
 * details and passes the offer on to the panel's pop-up, which the answer then opens. The buy
 * button asks for a confirmation first.
 */
#include "view/pub/PubItemRender.h"

#include "components/figures/PriceTag.h"
#include "components/popUps/Confirm.h"
#include "net/PubMessages.h"
#include "services/ResourcePath.h"
#include "view/mall/MallLayer.h"
#include "view/pub/PubItemDetail.h"
#include "view/pub/PubPanel.h"

namespace brisko {

void PubItemRender::createChildren() {
    addOffer({"pubItemIcon", "pubItemName", "pubItemDesc"});
    price = add<PriceTag>({.frame = PRICE_LINE}, "pubItemPrice");
    leftBuyTimes =
        add(Theme::label({}, Theme::hint.rightAligned()), {.name = "leftBuyTimes", .frame = {300, 116, 170}});
}

void PubItemRender::draw(const PubItemInfo& offer) {
    icon->setSource(ResourcePath::getSmallCard(offer.itemIcon));
    title->setText(offer.pubItemName);
    description->setText(offer.pubItemDesc);
    price->setPrice(offer.sellCurrencyId, offer.sellPrePrice);
    leftBuyTimes->setText(tr("MallItem.leftBuyTimes", offer.leftBuyCount));
    // Turns red once no purchase is left. The buy button stays as it is, so the count is a hint
    // and not a lock.
    leftBuyTimes->setColor(offer.leftBuyCount > 0 ? Theme::green : Theme::red);
}

void PubItemRender::onPicture() {
    PubCGMessage::CG_PUB_ITEM_DETAIL(data()->pubItemID);
    MallLayer::instance().pub->itemPubDetail->setData(data());
}

void PubItemRender::onBuy() {
    // The offer is captured, not read again on confirmation, so id and price stay those of the
    // tapped row.
    if (const auto offer = data(); offer->pubItemID != 0)
        confirmPurchase({unowned, [offer] { PubCGMessage::CG_BUY_PUB_ITEM(offer->pubItemID, offer->sellPrePrice); }});
}

} // namespace brisko
