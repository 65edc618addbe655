/*
 * Shows one mall item in a window, with its old price struck through beside the current one. The
 * content comes from two sides: setData() brings the item and its prices, while the detail notice
 * brings the name, text and picture and then makes the window visible. A purchase uses the item
 * from setData(), so that call has to match the item whose details are shown.
 */
#include "view/mall/MallItemDetail.h"

#include "components/Theme.h"
#include "components/figures/PriceTag.h"
#include "components/text/DescriptionLines.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/ShopRecords.h"
#include "net/MallMessages.h"
#include "services/ResourcePath.h"

namespace brisko {
namespace {

constexpr double LINE_TOP = 518;
constexpr double PRICE_GAP = 4;
constexpr Rgb STRIKE_COLOR = 0xFFF000;

} // namespace

void MallItemDetail::createChildren() {
    auto* window = addWindow(tr("MallType.MALL"), LINE_TOP);
    itemName = window->title;
    itemName->setName("itemName");
    bg = addPicture(*window, {336, 432});
    itemPrice = window->add<HGroup>({.name = "itemPrice", .frame = {0, LINE_TOP + 6, notSet, 36}}, PRICE_GAP,
                                    HAlign::Left, VAlign::Middle);
    test = itemPrice->add(Theme::label(tr("MallItem.price")), {.name = "test"});
    sellCurrencyId = itemPrice->add<CurrencyIcon>({.name = "sellCurrencyId"});
    itemPrevPrice = itemPrice->add(Theme::label({}, Theme::hint.sized(22)), {.name = "itemPrevPrice"});
    itemCurrPrice = itemPrice->add(Theme::label({}, Theme::figure.sized(26)), {.name = "itemCurrPrice"});
    strike = window->add<Shape>({.name = "strike"});
    mediator_.initialized(this);
}

// The item must not be null, as its fields are read at once.
void MallItemDetail::setData(const Shared<MallItemInfo>& item) {
    item_ = item;
    sellCurrencyId->setCurrency(item->sellCurrencyId);
    itemPrevPrice->setText(QString::number(item->discountPrePrice));
    itemCurrPrice->setText(QString::number(item->discountNextPrice));
    // The widths are needed right below, so the new texts are laid out now. The row comes last
    // because its width depends on its parts.
    for (Component* part :
         std::initializer_list<Component*>{test, sellCurrencyId, itemPrevPrice, itemCurrPrice, itemPrice})
        part->validateNow();
    itemPrice->setX((WIDTH - itemPrice->width()) / 2);
    // Needs the row's final position, so it follows the centring.
    strikeOldPrice();
}

void MallItemDetail::strikeOldPrice() {
    // Two parts and two gaps precede the old price: with the row at 100, a label of 50 and an icon
    // of 30, the line starts at 100 + 50 + 30 + 8 = 188.
    const double left = itemPrice->x() + test->width() + sellCurrencyId->width() + 2 * PRICE_GAP;
    const double level = itemPrice->y() + itemPrice->height() / 2 - 2;
    strike->graphics()
        .clear()
        .lineStyle(2, STRIKE_COLOR)
        .moveTo(left, level)
        .lineTo(left + itemPrevPrice->width(), level);
}

BusInterests MallItemDetail::listResponderinterests() const {
    return {ApplicationCMD::GC_MALL_ITEM_DETAIL};
}

void MallItemDetail::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_MALL_ITEM_DETAIL, this, &MallItemDetail::open);
}

void MallItemDetail::open(int /*mallItemID*/, const QString& name, const QString& text, const QString& icon) {
    itemName->setText(name);
    description->show(text);
    bg->setSource(ResourcePath::getBigBagItemPath(icon));
    setVisible(true);
}

void MallItemDetail::onAccept() {
    // The price shown goes along with the item's id.
    if (item_)
        MallCGMessage::CG_BUY_MALL_ITEM(item_->mallItemID, item_->discountNextPrice);
}

} // namespace brisko
