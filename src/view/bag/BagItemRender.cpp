/*
 * Draws one item of the bag as a row whose height follows its description, and handles its use,
 * purchase and detail view. draw() fills the row from the record and sets which buttons are
 * offered. Whether the use button is enabled is decided separately by IfEnable(), from the item
 * and the player's current points, and is checked again when the item model's flag changes. Buying
 * here goes through a confirmation, while using sends its request directly.
 */
#include "view/bag/BagItemRender.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "components/figures/PriceTag.h"
#include "components/popUps/Confirm.h"
#include "model/ids/ItemFuncType.h"
#include "model/locale/LocaleManager.h"
#include "model/player/ItemModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "model/records/ShopRecords.h"
#include "net/ItemMessages.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"
#include "services/ResourcePath.h"
#include "shell/ViewManager.h"
#include "view/bag/BagItemDetail.h"
#include "view/bag/BagItemOffers.h"
#include "view/bag/ItemLayer.h"

#include <algorithm>

namespace brisko {
namespace {

/// Of a row whose description takes no more than two lines.
constexpr double HEIGHT = 156;
// The price line's top in a row of normal height, and also the limit that a description may reach
// before the row grows.
constexpr double PRICE_TOP = 110;
constexpr double DESCRIPTION_PADDING = 6;

} // namespace

void BagItemRender::createChildren() {
    background = add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, HEIGHT}});
    itemIcon = add<DownloadImage>({.name = "itemIcon", .frame = {22, 16, 90, 90}});
    itemIcon->addEventListener(MouseEvent::CLICK, this, &BagItemRender::openDetail);
    itemNumGroup = add<Group>({.name = "itemNumGroup", .frame = {22, 110}});
    itemNumGroup->add(Theme::panel(Theme::Panel::Plate), {.frame = {0, 0, 90, 32}});
    itemNum = itemNumGroup->add(Theme::label({}, Theme::figure.centered()), {.name = "itemNum", .frame = {0, 1, 90}});
    itemName = add(Theme::label({}, Theme::heading), {.name = "itemName", .frame = {132, 14, 330}});
    itemDescription = add(Theme::paragraph({}, Theme::hint), {.name = "itemDescription", .frame = {132, 50, 330}});
    price = add<PriceTag>({.frame = {130, PRICE_TOP}});
    itemUse =
        add(Theme::smallButton(tr("BagItem.use"), {this, &BagItemRender::itemUse_clickHandler}, Theme::Tint::Brass),
            {.name = "itemUse", .frame = {474, 14}});
    itemBuy = add(Theme::smallButton(tr("BagItem.buy"), {this, &BagItemRender::itemBuy_clickHandler}),
                  {.name = "itemBuy", .frame = {474, 82}});
    // Registered once per row, not per item. The flag may change while the row has no item, a case
    // that IfEnable() answers with false.
    ItemModelLocator::getInstance().randChgFlag.watch({this, &BagItemRender::showUsability});
}

void BagItemRender::draw(const BagItemInfo& item) {
    ItemModelLocator::getInstance().chgItemUseCondition();
    // The server names the small picture in `bigItemIcon`, and the big one in `itemIcon`.
    itemIcon->setSource(ResourcePath::getSmallBagItemPath(item.bigItemIcon));
    itemName->setText(item.itemName);
    showDescription(item.itemDesc);
    price->setPrice(item.sellCurrencyId, item.sellPrice);
    price->setVisible(offersPurchase(item));
    itemUse->setVisible(offersUse(item));
    itemBuy->setVisible(offersPurchase(item));
    itemNum->setText(QString::number(item.itemNum));
    // A count of 0 hides the whole plate, not just the number.
    itemNumGroup->setVisible(item.itemNum != 0);
    showUsability();
}

/// A long description makes the row higher.
void BagItemRender::showDescription(const QString& text) {
    itemDescription->setText(text);
    // Releases the height set for the previous text, so the new one is measured at the same width
    // without it.
    itemDescription->setActualSize(itemDescription->width(), notSet);
    // Lays the text out now; otherwise textHeight() below could still be that of the old text.
    itemDescription->validateNow();
    itemDescription->setHeight(itemDescription->textField()->textHeight() + DESCRIPTION_PADDING);
    // How far the description reaches past the price line. It starts at y = 50: a text 54 high
    // gives 50 + 60 - 110 = 0 and leaves the row at 156, while one 84 high gives 50 + 90 - 110 =
    // 30, so the price moves to 140 and the row becomes 186 high. The lower bound of 0 keeps short
    // texts from shrinking the row.
    const double growth = std::max(itemDescription->y() + itemDescription->height() - PRICE_TOP, 0.0);
    price->setY(PRICE_TOP + growth);
    background->setHeight(HEIGHT + growth);
    // The row's own size has to grow with its background, or the list would place the next row
    // over it.
    setActualSize(Theme::rowWidth, HEIGHT + growth);
}

void BagItemRender::showUsability() {
    // Touches the button only when the state really changes.
    if (const bool usable = IfEnable(); usable != itemUse->enabled())
        itemUse->setEnabled(usable);
}

// Without an item, or with none of it left, the answer is no. An item that restores stamina or
// attack points is usable only below the maximum, so 100 of 100 gives false and 99 of 100 gives
// true; without player data it is false as well. Other items need only a count of at least 1.
bool BagItemRender::IfEnable() const {
    const Shared<BagItemInfo> item = data();
    const Shared<UserInfo> player = PlayerModelLocator::getInstance().userInfo;
    if (!item || item->itemNum < 1)
        return false;
    switch (item->itemFunc) {
    case ItemFuncType::ADD_ABS_VIM:
    case ItemFuncType::ADD_FACTOR_VIM: return player && player->curVim < player->maxVim;
    case ItemFuncType::ADD_ABS_SKILL:
    case ItemFuncType::ADD_FACTOR_SKILL: return player && player->curKill < player->maxKill;
    default: return true;
    }
}

void BagItemRender::openDetail() {
    BagItemDetail* detail = ViewManager::getInstance().getView<ItemLayer>(ViewType::BAG_ITEM, true)->itemDetail;
    // Filled before it is shown, so the previous item does not appear. The usability is passed as
    // it stands at this moment; showUsability() updates only the row's button.
    detail->setData(*data(), IfEnable());
    detail->setVisible(true);
}

void BagItemRender::itemUse_clickHandler() {
    ItemCGMessage::CG_USE_ITEM(data()->bagItemID);
}

void BagItemRender::itemBuy_clickHandler() {
    // An id of 0 opens no confirmation. The id is copied into the callback, so the purchase is for
    // the item that was tapped even if the row shows another by the time the player agrees.
    if (const int id = data()->bagItemID; id != 0)
        confirmPurchase({unowned, [id] { ItemCGMessage::CG_BUY_ITEM(id); }});
}

} // namespace brisko
