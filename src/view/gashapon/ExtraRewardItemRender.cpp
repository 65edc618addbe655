#include "view/gashapon/ExtraRewardItemRender.h"

#include "components/Theme.h"
#include "model/ids/MonthConfig.h"
#include "model/locale/LocaleManager.h"
#include "net/GashaponMessages.h"
#include "services/ResourcePath.h"

namespace brisko {
namespace {

QString pictureOf(const GashaponAddupAwardData& bonus) {
    switch (bonus.addupRewardKind) {
    case MonthConfig::ATTACHMENT_TYPE_ITEM: return ResourcePath::getSmallBagItemPath(bonus.itemIcon);
    case MonthConfig::ATTACHMENT_TYPE_HERO:
    case MonthConfig::ATTACHMENT_TYPE_EQUIPMENT: return ResourcePath::getSmallCard(bonus.itemIcon);
    case MonthConfig::ATTACHMENT_TYPE_TREASURE_PIECE: return "Art('commonAssets/秘宝通用代图.png')";
    default: return {};
    }
}

} // namespace

void ExtraRewardItemRender::createChildren() {
    setActualSize(90, 120);
    bg = add<DownloadImage>({.name = "bg", .frame = {0, 0, 90, 90}});
    bg->addEventListener(MouseEvent::CLICK, this, &ExtraRewardItemRender::askForCard);
    num = add(Theme::label({}, Theme::figure.rightAligned()), {.name = "num", .frame = {0, 58, 86}});
    rewardTag = add(Theme::picture("Art('mallAssets/gashapon/granted.png')"),
                    {.name = "rewardTag", .frame = {0, 10}, .touchable = false});
    rewardFactor =
        add(Theme::label({}, Theme::body.sized(20).centered()), {.name = "rewardFactor", .frame = {-4, 92, 98}});
}

void ExtraRewardItemRender::draw(const GashaponAddupAwardData& bonus) {
    const bool granted = bonus.addupRewardState != 0;
    bg->setSource(pictureOf(bonus));
    bg->setAlpha(granted ? 0.5 : 1);
    num->setText(bonus.addupRewardCount > 1 ? tr("MallItem.bonusCount", bonus.addupRewardCount) : QString());
    rewardTag->setVisible(granted);
    rewardFactor->setText(tr("MallItem.rewardFactor", bonus.addupTimes));
}

void ExtraRewardItemRender::askForCard() {
    GashaponCGMessage::CG_CARD_INFO(data()->addupRewardKind, data()->addupRewardId);
}

} // namespace brisko
