/*
 * Lays out one material card with its frame, title, icon, name, quality and count. The widgets
 * start empty, and the owner fills them through the three setters, in any order but only after
 * createChildren. Each setter overwrites the old values, so one plate can show one card after
 * another.
 */
#include "view/cardupgrade/MaterialPlate.h"

#include "components/cards/CardArt.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "services/ResourcePath.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

void MaterialPlate::createChildren() {
    // The size is fixed here because the frame's picture is not known until setBgSource is called.
    setActualSize(624, 300);
    bg = add(Theme::picture(), {.name = "bg"});
    title = add(Theme::label({}, Theme::title.sized(28)), {.name = "title", .frame = {182, 19, 260}});
    head = add<DownloadImage>({.name = "head", .frame = {60, 120, 120, 120}, .touchable = false});
    cardName = add(Theme::label({}, Theme::heading.sized(30)), {.name = "cardName", .frame = {220, 100, 370}});
    quality = add(Theme::label({}, Theme::heading.sized(24)), {.name = "quality", .frame = {220, 148, 80}});
    num = add(Theme::label({}, Theme::figure.sized(24)), {.name = "num", .frame = {306, 148, 280}});
    // Has no handler of its own. In the material picker the choice is handled by the list's
    // selection.
    add(Theme::smallButton(tr("CardUpgrade.choose"), {}, Theme::Tint::Brass), {.name = "choose", .frame = {464, 214}});
}

void MaterialPlate::setBgSource(const QString& name) {
    bg->setSource(UpgradeKit::artKey(name + ".png"));
}

void MaterialPlate::setTitleName(const QString& text) {
    title->setText(text);
}

void MaterialPlate::showCard(const QString& name, int rank, const QString& iconId, int count) {
    cardName->setText(name);
    // Name and colour come from the same rank, so they cannot disagree.
    quality->setText(CardArt::nameOf(QualityType::table, rank));
    quality->setColor(QualityType::getColor(rank));
    head->setSource(ResourcePath::getSmallCard(iconId));
    num->setText(tr("CardUpgrade.hasnum", count));
}

} // namespace brisko
