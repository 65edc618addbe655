/*
 * Shows the fee beside the player's gold and colours the fee by whether the gold covers it. The
 * page sets the fee, while the gold is followed through the player's record; either change ends in
 * draw, which refreshes both tags.
 */
#include "view/cardupgrade/FeeBar.h"

#include "components/figures/PriceTag.h"
#include "model/ids/CurrencyType.h"
#include "model/locale/LocaleManager.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

void FeeBar::createChildren() {
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, UpgradeKit::feeArea.width, UpgradeKit::feeArea.height}});
    add(Theme::label(tr("CardUpgrade.cost")), {.frame = {20, 13}});
    feeTag = add<PriceTag>({.frame = {118, 10}}, feeName_);
    add(Theme::label(tr("CardUpgrade.gold")), {.frame = {312, 13}});
    goldTag = add<PriceTag>({.frame = {410, 10}}, "money");
    PlayerModelLocator::getInstance().userInfo.bind({this, &FeeBar::followPlayer});
}

int FeeBar::playerGold() {
    const Shared<UserInfo>& player = PlayerModelLocator::getInstance().userInfo;
    // Without a player record the gold counts as 0, so a fee above 0 shows red.
    return player ? player->gold.get() : 0;
}

void FeeBar::setFee(qint64 fee) {
    fee_ = fee;
    draw();
}

void FeeBar::followPlayer() {
    // The gold belongs to one record, so it is watched anew when the record is replaced.
    if (const Shared<UserInfo>& player = PlayerModelLocator::getInstance().userInfo)
        player->gold.watch({this, &FeeBar::draw});
    draw();
}

void FeeBar::draw() {
    feeTag->setPrice(CurrencyType::GOLD, fee_);
    // Equal amounts suffice: a fee of 500 is brass with 500 gold and red with 499.
    feeTag->amount->setColor(fee_ > playerGold() ? Theme::red : Theme::brass);
    goldTag->setPrice(CurrencyType::GOLD, playerGold());
}

} // namespace brisko
