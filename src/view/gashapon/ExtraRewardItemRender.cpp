/*
 * Draws one bonus as a small tile with a picture, a count, a tag for bonuses already granted and
 * the number of draws it takes. A tap on the picture asks the server about the bonus.
 */
#include "view/gashapon/ExtraRewardItemRender.h"

#include "components/AttachmentPicture.h"
#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "net/GashaponMessages.h"

namespace brisko {

void ExtraRewardItemRender::createChildren() {
    setActualSize(90, 120);
    bg = add<DownloadImage>({.name = "bg", .frame = {0, 0, 90, 90}});
    bg->addEventListener(MouseEvent::CLICK, this, &ExtraRewardItemRender::askForCard);
    num = add(Theme::label({}, Theme::figure.rightAligned()), {.name = "num", .frame = {0, 58, 86}});
    // Lies over the picture, so it is made untouchable to let taps through to bg.
    rewardTag = add(Theme::picture("Art('mallAssets/gashapon/granted.png')"),
                    {.name = "rewardTag", .frame = {0, 10}, .touchable = false});
    rewardFactor =
        add(Theme::label({}, Theme::body.sized(20).centered()), {.name = "rewardFactor", .frame = {-4, 92, 98}});
}

void ExtraRewardItemRender::draw(const GashaponAddupAwardData& bonus) {
    // Any state other than 0 counts as granted, which fades the picture to half and shows the tag.
    const bool granted = bonus.addupRewardState != 0;
    bg->setSource(attachmentPicture(bonus.addupRewardKind, bonus.itemIcon).value_or(QString()));
    bg->setAlpha(granted ? 0.5 : 1);
    // A single item gets no number; a count of 5 is written out.
    num->setText(bonus.addupRewardCount > 1 ? tr("MallItem.bonusCount", bonus.addupRewardCount) : QString());
    rewardTag->setVisible(granted);
    rewardFactor->setText(tr("MallItem.rewardFactor", bonus.addupTimes));
}

void ExtraRewardItemRender::askForCard() {
    GashaponCGMessage::CG_CARD_INFO(data()->addupRewardKind, data()->addupRewardId);
}

} // namespace brisko
