/*
 * Offers one item in answer to a shortage notice, in three cases: Vim, Kill and Protection.
 * handleResponder turns the notice's fields into the item's record and calls offer(), which stores
 * it in itemInfo, draws it, arranges the controls for the case and shows the pop-up. use() and
 * buy() read itemInfo, so an offer has to come before them. Time updates refresh the countdowns
 * while the pop-up is visible, and onHide() stops them.
 */
#include "view/gameUi/BagItemUsePanel.h"

#include "components/DownloadImage.h"
#include "components/Theme.h"
#include "components/figures/PriceTag.h"
#include "components/popUps/Confirm.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/ShopRecords.h"
#include "net/ItemMessages.h"
#include "services/ResourcePath.h"
#include "view/gameUi/Countdowns.h"

namespace brisko {
namespace {

using Figure = RecoveryCountdowns::Figure;

constexpr QSizeF SIZE{624, 556};
// The two places share a row and leave 44 at either side: 394 + 186 = 580, and 624 - 580 = 44.
constexpr Box LEFT_BUTTON{44, 448, 186, 72};
constexpr Box RIGHT_BUTTON{394, 448, 186, 72};

} // namespace

void BagItemUsePanel::createChildren() {
    // Shared by the frame and the close button, so both ways out stop the countdowns.
    const Theme::OnTap dismiss{this, &BagItemUsePanel::onHide};
    auto* frame = add(Theme::popUp({}, SIZE, dismiss));
    frame->mask->setHeight(Theme::bottomBarArea.y); // The bar stays in reach, and closes this pop-up.
    frame->closeButton->setName("bt_Close");
    title = frame->add(Theme::picture(), {.name = "title", .frame = {132, 0}});
    frame->add(Theme::dialogRule({0, 0, SIZE.width(), SIZE.height()}), {.name = "titleRule"});

    frame->add(Theme::panel(Theme::Panel::Inset), {.frame = {44, 88, 536, 104}});
    frame->add(Theme::pictogram("hourglass"), {.frame = {84, 102, 76, 76}});
    // The three countdowns overlap in one place; arrangeFor shows the one that fits the case.
    vim = frame->add<RecoveryCountdowns>({.name = "vim", .frame = {196, 104}}, Figure::Vim);
    kill = frame->add<RecoveryCountdowns>({.name = "kill", .frame = {196, 104}}, Figure::Kill);
    avoidWarGroup = frame->add<CountdownLine>({.name = "avoidWarGroup", .frame = {196, 122}}, "avoidWar",
                                              tr("playerDetail.timeLeft"));

    frame->add(Theme::panel(Theme::Panel::Paper), {.frame = {44, 206, 536, 222}});
    itemIcon = frame->add<DownloadImage>({.name = "itemIcon", .frame = {66, 226, 90, 90}});
    itemName = frame->add(Theme::label({}, Theme::inkHeading), {.name = "itemName", .frame = {172, 228, 230}});
    itemUsage = frame->add(Theme::label({}, Theme::ink), {.name = "itemUsage", .frame = {172, 274, 240}});
    frame->add(Theme::panel(Theme::Panel::Plate), {.frame = {410, 226, 150, 44}});
    sellCurrencyId = frame->add<CurrencyIcon>({.name = "sellCurrencyId", .frame = {418, 230}});
    itemPrice = frame->add(Theme::label({}, Theme::figure.centered()), {.name = "itemPrice", .frame = {452, 230, 104}});
    itemNumGroup = frame->add<Group>({.name = "itemNumGroup", .frame = {410, 274}});
    itemNum = itemNumGroup->add(Theme::label({}, Theme::ink.centered()), {.name = "itemNum", .frame = {0, 0, 150}});
    description = frame->add(Theme::paragraph({}, Theme::ink), {.name = "description", .frame = {64, 336, 496, 76}});

    itemBuy = frame->add(Theme::button(tr("shortage.buy"), {this, &BagItemUsePanel::buy}),
                         {.name = "itemBuy", .frame = LEFT_BUTTON});
    itemUse = frame->add(Theme::button(tr("shortage.use"), {this, &BagItemUsePanel::use}, Theme::Tint::Brass),
                         {.name = "itemUse", .frame = RIGHT_BUTTON});
    // Shares its place with itemUse, which arrangeFor moves to the left when both are shown.
    close = frame->add(Theme::button(tr("shortage.close"), dismiss), {.name = "close", .frame = RIGHT_BUTTON});

    mediator_.initialized(this);
}

BusInterests BagItemUsePanel::listResponderinterests() const {
    return {ApplicationCMD::GC_VIM_NOT_ENOUGTH, ApplicationCMD::GC_KILL_NOT_ENOUGTH,
            ApplicationCMD::GC_AVOIDWAR_NOT_ENOUGTH, ApplicationCMD::USER_DELAY_TIME_UPDATE};
}

void BagItemUsePanel::handleResponder(const Notice& notice) {
    const auto offerFor = [this](Case shortage) {
        // The braces build the record from the notice's fields in their order, so the members of
        // ItemNotEnoughAlertInfoData must keep the order in which the notice carries them.
        return [this, shortage](const auto&... fields) { offer(shortage, {fields...}); };
    };
    notice.on(ApplicationCMD::GC_VIM_NOT_ENOUGTH, offerFor(Case::Vim));
    notice.on(ApplicationCMD::GC_KILL_NOT_ENOUGTH, offerFor(Case::Kill));
    notice.on(ApplicationCMD::GC_AVOIDWAR_NOT_ENOUGTH, offerFor(Case::Protection));
    notice.on(ApplicationCMD::USER_DELAY_TIME_UPDATE, this, &BagItemUsePanel::onTimeUpdate);
}

void BagItemUsePanel::offer(Case shortage, const ItemNotEnoughAlertInfoData& item) {
    // Stored first, because drawItem and arrangeFor read it.
    itemInfo = share(item);
    drawItem();
    arrangeFor(shortage);
    switch (shortage) {
    case Case::Vim:
        vim->refresh();
        title->setSource("Art('mallAssets/精力值不足.png')");
        break;
    case Case::Kill:
        kill->refresh();
        title->setSource("Art('mallAssets/杀气值不足.png')");
        break;
    case Case::Protection:
        showProtection();
        title->setSource("Art('mallAssets/免战状态.png')");
        break;
    }
    onShow();
}

void BagItemUsePanel::drawItem() {
    itemIcon->setSource(ResourcePath::getSmallBagItemPath(itemInfo->itemIcon));
    itemName->setText(itemInfo->itemName);
    itemUsage->setText(itemInfo->itemTips);
    description->setText(itemInfo->itemDesc);
    itemPrice->setText(QString::number(itemInfo->sellPrice.get()));
    itemNum->setText(tr("shortage.held", itemInfo->itemNum));
    sellCurrencyId->setCurrency(itemInfo->sellCurrencyId.get());
}

// With Vim or Kill, buying is at the left and using at the right, disabled if none is held. With
// Protection, closing takes the right: holding 2 shows use at x 44 and no buying, holding 0 shows
// buying at 44 and no use.
void BagItemUsePanel::arrangeFor(Case shortage) {
    const bool held = itemInfo->itemNum.get() != 0;
    const bool protection = shortage == Case::Protection;
    itemNumGroup->setVisible(held);
    vim->setVisible(shortage == Case::Vim);
    kill->setVisible(shortage == Case::Kill);
    avoidWarGroup->setVisible(protection);
    itemUse->setVisible(held || !protection);
    itemUse->setEnabled(held);
    itemUse->setX(protection && held ? LEFT_BUTTON.x : RIGHT_BUTTON.x);
    itemBuy->setVisible(!protection || !held);
    close->setVisible(protection);
}

void BagItemUsePanel::showProtection() {
    avoidWarGroup->timer->setMs(remainingProtection());
}

void BagItemUsePanel::onTimeUpdate() {
    // A hidden pop-up is left alone: onHide has stopped its countdowns, and offer() refreshes the
    // one it needs at the next opening.
    if (!visible())
        return;
    vim->refresh();
    kill->refresh();
    showProtection();
}

void BagItemUsePanel::onHide() {
    // All three are stopped, since onTimeUpdate refreshes all three whatever the case.
    vim->stop();
    kill->stop();
    avoidWarGroup->timer->stop();
    setVisible(false);
}

void BagItemUsePanel::use() {
    // The pop-up closes right after the request, without waiting for the server's answer.
    ItemCGMessage::CG_USE_ITEM(itemInfo->bagItemID.get());
    onHide();
}

void BagItemUsePanel::buy() {
    // With an id of 0 no confirmation is opened. The id is copied into the callback, so an offer
    // that replaces itemInfo in the meantime does not change what is bought.
    if (const int bagItemID = itemInfo->bagItemID.get(); bagItemID != 0)
        confirmPurchase({this, [bagItemID] { ItemCGMessage::CG_BUY_AND_USE_ITEM(bagItemID); }});
}

} // namespace brisko
