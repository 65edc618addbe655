/*
 * Draws one item of the mall and turns its two taps into messages. Showing a record fills in the
 * texts and the price, then works out the badge and the crossed-out old price. A tap on the
 * picture asks for the details and hands the same record to the panel's pop-up, while the buy
 * button goes through a confirmation first.
 */
#include "view/mall/MallItemRender.h"

#include "components/figures/PriceTag.h"
#include "components/popUps/Confirm.h"
#include "net/MallMessages.h"
#include "services/ResourcePath.h"
#include "view/mall/MallItemDetail.h"
#include "view/mall/MallLayer.h"
#include "view/mall/MallPanel.h"

namespace brisko {
namespace {

constexpr double LINE_OVERHANG = 2;

/// Empty where there is no badge, as for the full price.
QString badgeFor(int percent) {
    // A percentage of 85 gives 8 tenths and so the eighth numeral, 八. Anything below 10 gives 0
    // tenths and 100 gives 10, and both fall outside the nine numerals and get no badge.
    constexpr QStringView NUMERALS = u"一二三四五六七八九";
    const int tenths = percent / 10;
    if (tenths < 1 || tenths > NUMERALS.size())
        return {};
    return QStringLiteral("Art('mallAssets/%1折.png')").arg(NUMERALS[tenths - 1]);
}

} // namespace

void MallItemRender::createChildren() {
    addOffer({"mallItemIcon", "mallItemName", "mallItemDesc"});
    itemDiscount = add(Theme::picture(), {.name = "itemDiscount", .frame = {2, 2}, .touchable = false});
    itemPrice = add<PriceTag>({.name = "itemPrice", .frame = PRICE_LINE}, "mallItemCurrPrice");
    discountGroup = itemPrice->add<Group>({.name = "discountGroup"});
    mallItemPrevPrice =
        discountGroup->add(Theme::label({}, Theme::hint), {.name = "mallItemPrevPrice", .frame = {8, 5}});
    deleteLine = discountGroup->add(Theme::picture("Art('mallAssets/deleteLine.png')"),
                                    {.name = "deleteLine", .frame = {2, 19}});
}

void MallItemRender::draw(const MallItemInfo& item) {
    icon->setSource(ResourcePath::getSmallBagItemPath(item.itemIcon));
    title->setText(item.mallItemName);
    description->setText(item.mallItemDesc);
    itemPrice->setPrice(item.sellCurrencyId, item.discountNextPrice);

    discountGroup->setVisible(item.discountPrePrice != item.discountNextPrice);
    mallItemPrevPrice->setText(QString::number(item.discountPrePrice));
    // The line takes its length from the label, so the new text has to be laid out before the
    // width is read.
    mallItemPrevPrice->validateNow();
    deleteLine->setWidth(mallItemPrevPrice->width() + 2 * LINE_OVERHANG);

    const QString badge = badgeFor(item.itemDiscount);
    itemDiscount->setSource(badge);
    itemDiscount->setVisible(!badge.isEmpty());
}

void MallItemRender::onPicture() {
    MallCGMessage::CG_MALL_ITEM_DETAIL(data()->mallItemID);
    MallLayer::instance().mall->itemMallDetail->setData(data());
}

void MallItemRender::onBuy() {
    // The lambda holds the record itself, so a confirmation buys the item that was tapped at the
    // price it had then, even if the row shows another record by that time. An id of 0 asks
    // nothing and buys nothing.
    if (const auto item = data(); item->mallItemID != 0)
        confirmPurchase(
            {unowned, [item] { MallCGMessage::CG_BUY_MALL_ITEM(item->mallItemID, item->discountNextPrice); }});
}

} // namespace brisko
