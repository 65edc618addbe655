/*
 * Builds the pop-up for one bag item and fills it from a record. setData() keeps the item's id for
 * the two buttons, decides which of them are offered and places them to suit. Either button sends
 * its request with that id and hides the pop-up at once, without waiting for an answer. The caller
 * fills it first and then makes it visible.
 */
#include "view/bag/BagItemDetail.h"

#include "components/Theme.h"
#include "components/figures/FramedPicture.h"
#include "components/figures/PriceTag.h"
#include "components/text/DescriptionLines.h"
#include "model/locale/LocaleManager.h"
#include "model/records/ShopRecords.h"
#include "net/ItemMessages.h"
#include "services/ResourcePath.h"
#include "view/bag/BagItemOffers.h"

namespace brisko {
namespace {

// The buttons' places: side by side, or one alone.
constexpr double LEFT = 74;
constexpr double RIGHT = 306;
// (74 + 306) / 2 = 190, the place for a button that stands alone.
constexpr double MIDDLE = (LEFT + RIGHT) / 2;

} // namespace

void BagItemDetail::createChildren() {
    auto* frame = add(Theme::popUp({}, {580, 780}, {this, &BagItemDetail::hide}));
    itemName = frame->title;
    itemName->setName("itemName");
    frame->closeButton->setName("bt_Close");
    bg = addFramedPicture(*frame, "bg", {143, 88, 294, 378});
    description = frame->add<DescriptionLines>({.frame = {30, 486}});
    itemPriceDesc = frame->add<PriceTag>({.name = "itemPriceDesc", .frame = {0, 634}, .horizontalCenter = 0});
    bt_use = frame->add(Theme::button(tr("BagItem.use"), {this, &BagItemDetail::use}, Theme::Tint::Brass),
                        {.name = "bt_use", .frame = {LEFT, 678}});
    bt_buy = frame->add(Theme::button(tr("BagItem.buy"), {this, &BagItemDetail::buy}),
                        {.name = "bt_buy", .frame = {RIGHT, 678}});
}

void BagItemDetail::setData(const BagItemInfo& item, bool usable) {
    bagItemId_ = item.bagItemID;
    bg->setSource(ResourcePath::getBigBagItemPath(item.itemIcon));
    itemName->setText(item.itemName);
    description->show(item.itemDesc);
    if (offersPurchase(item)) {
        itemPriceDesc->setPrice(item.sellCurrencyId, item.sellPrice);
    } else {
        // An item that is not for sale gets a text in place of the amount, and the currency
        // picture of an earlier item is removed.
        itemPriceDesc->amount->setText(tr("BagItem.itemPriceless"));
        itemPriceDesc->sellCurrencyId->setSource({});
    }
    bt_use->setVisible(offersUse(item));
    bt_buy->setVisible(offersPurchase(item));
    // Affects only a use button that is offered; an item that cannot be used right now still shows
    // it, disabled.
    bt_use->setEnabled(usable);
    // Each button's place depends on whether the other is visible, so both visibilities must be
    // set before. With both, they stand at 74 and 306; with only one, it stands at 190.
    bt_use->setX(bt_buy->visible() ? LEFT : MIDDLE);
    bt_buy->setX(bt_use->visible() ? RIGHT : MIDDLE);
}

void BagItemDetail::use() {
    ItemCGMessage::CG_USE_ITEM(bagItemId_);
    hide();
}

void BagItemDetail::buy() {
    ItemCGMessage::CG_BUY_ITEM(bagItemId_);
    hide();
}

} // namespace brisko
