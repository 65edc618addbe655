#include "view/cardupgrade/MaterialPlate.h"

#include "components/cards/CardArt.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

void MaterialPlate::createChildren() {
    setActualSize(624, 300);
    bg_ = add(Theme::picture(), {.name = "bg"});
    title_ = add(Theme::label({}, Theme::title.sized(28)), {.name = "title", .frame = {182, 19, 260}});
    head_ = add<DownloadImage>({.name = "head", .frame = {60, 120, 120, 120}, .touchable = false});
    cardName_ = add(Theme::label({}, Theme::heading.sized(30)), {.name = "cardName", .frame = {220, 100, 370}});
    quality_ = add(Theme::label({}, Theme::heading.sized(24)), {.name = "quality", .frame = {220, 148, 80}});
    num_ = add(Theme::label({}, Theme::figure.sized(24)), {.name = "num", .frame = {306, 148, 280}});
    add(Theme::smallButton(tr("CardUpgrade.choose"), {}, Theme::Tint::Brass), {.name = "choose", .frame = {464, 214}});
}

void MaterialPlate::setBgSource(const QString& name) {
    bg_->setSource(UpgradeKit::artKey(name + ".png"));
}

void MaterialPlate::setTitleName(const QString& title) {
    title_->setText(title);
}

void MaterialPlate::showCard(const QString& name, int quality, const QString& iconId, int count) {
    cardName_->setText(name);
    quality_->setText(CardArt::nameOf(QualityType::table, quality));
    quality_->setColor(QualityType::getColor(quality));
    head_->setSource(ResourcePath::getSmallCard(iconId));
    num_->setText(tr("CardUpgrade.hasnum", count));
}

} // namespace brisko
