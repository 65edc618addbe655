/*
 * Shows a reward when the server announces one. Two notices lead to showCard and showItem; each
 * keeps its record, fills its own group and ends in open, which sets the shared texts, shows the
 * one group that applies and makes the panel visible. No caller has to open it.
 */
#include "view/weibo/WeiboRewardPanel.h"

#include "components/Theme.h"
#include "components/cards/CardPic.h"
#include "components/text/DescriptionLines.h"
#include "components/text/FormItem.h"
#include "framework/ui/controls/TextArea.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/Markup.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "model/records/CardRecords.h"
#include "services/ResourcePath.h"

namespace brisko {

void WeiboRewardPanel::createChildren() {
    // Serves the close button and the button that takes the reward: both just hide the panel, and
    // no request is sent from here.
    const Theme::OnTap close{this, &WeiboRewardPanel::hide};

    auto* frame = add(Theme::popUp(tr("weibo.rewardTitle"), {580, 800}, close));
    frame->closeButton->setName("bt_Close");
    frame->add(Theme::picture("Art('gameAssets/settings/rewardGlory.png')"), {.frame = {20, 72}});
    // The card and item groups lie over nearly the same place, so only one may be visible at a
    // time; open sees to that.
    card = frame->add<Group>({.name = "card", .frame = {136, 82}});
    picinfo = card->add<CardPicNew>({.name = "picinfo"});
    picinfo->shrinkTo(0.7);
    item = frame->add<Group>({.name = "item", .frame = {136, 92}});
    bg = item->add<DownloadImage>({.name = "bg", .frame = {7, 7, 294, 378}});
    // The border picture lies over the downloaded one and leaves 7 on each side: 7 + 294 + 7 is
    // 308 wide, and 7 + 378 + 7 is 392 high.
    itemType = item->add(Theme::picture(), {.name = "itemType", .frame = {0, 0, 308, 392}});
    itemName = item->add<TextArea>({.name = "itemName", .frame = {24, 330, 260, 44}, .touchable = false});
    Theme::apply(Theme::title.sized(26), *itemName);
    itemName->setEditable(false);
    resultInfo =
        frame->add<FormItem>({.name = "resultInfo", .frame = {0, 504}, .horizontalCenter = 0}, tr("weibo.won"));
    resultInfo->setStylekind(Style::SHOW_STYLEKIND_TITLE);
    description = frame->add<DescriptionLines>({.frame = {30, 548}});
    frame->add(Theme::button(tr("weibo.takeReward"), close, Theme::Tint::Brass),
               {.name = "bt_use", .frame = {190, 700}});
    // Registered last, because the notices write to the children built above.
    mediator_.initialized(this);
}

BusInterests WeiboRewardPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_WEIBO_ITEM_REWARD, ApplicationCMD::GC_WEIBO_CARD_REWARD};
}

void WeiboRewardPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_WEIBO_ITEM_REWARD, this, &WeiboRewardPanel::showItem);
    notice.on(ApplicationCMD::GC_WEIBO_CARD_REWARD, this, &WeiboRewardPanel::showCard);
}

// Reads the name and description from cardEntityClientInfo, which therefore has to be present in
// the reward.
void WeiboRewardPanel::showCard(const Shared<CardData>& reward) {
    cardRewardInfo_ = reward;
    picinfo->show(cardRewardInfo_);
    open(card, cardRewardInfo_->cardEntityClientInfo->name, cardRewardInfo_->cardEntityClientInfo->description);
}

void WeiboRewardPanel::showItem(const Shared<ItemRewardInfoData>& reward) {
    itemRewardInfo_ = reward;
    // The border is the same for each item; only the picture below it depends on the reward.
    itemType->setSource("Art('cardAssets/原始.png')");
    bg->setSource(ResourcePath::getBigBagItemPath(itemRewardInfo_->largeIcon));
    open(item, itemRewardInfo_->name, itemRewardInfo_->description);
}

// Compares part with both groups, so passing card shows the card and hides what an earlier item
// left, and the other way round.
void WeiboRewardPanel::open(const Group* part, const QString& name, const QString& text) {
    description->show(text);
    // The result line reads markup and needs the name escaped; itemName takes it plain. For a card
    // itemName is filled too, but stays hidden with its group.
    resultInfo->setValue(escapeMarkup(name));
    itemName->setText(name);
    card->setVisible(part == card);
    item->setVisible(part == item);
    // Comes after the texts and groups are set, so the panel does not appear with the previous
    // reward.
    setVisible(true);
}

} // namespace brisko
