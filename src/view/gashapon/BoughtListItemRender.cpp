/*
 * Draws one card as a list row with its picture, name, quality and three stats. createChildren
 * lays out the empty row once, and draw fills it from the card it is given. A tap on the picture
 * hands the row's card to the information panel of the gashapon screen.
 */
#include "view/gashapon/BoughtListItemRender.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/text/FormItem.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "services/ResourcePath.h"
#include "view/gashapon/GashaponPanel.h"
#include "view/gashapon/gashaponInfoPanel.h"
#include "view/mall/MallLayer.h"

namespace brisko {
namespace {

// The label gets a group of its own so that showStat can shift it by small steps without knowing
// the row's layout. With x = 158 the icon is at 158, the plate runs from 174 to 300, and the
// number is centred between 198 and 294.
Label* addStat(Group& row, const char* name, Theme::Icon icon, double x) {
    row.add(Theme::panel(Theme::Panel::Plate), {.frame = {x + 16, 110, 126, 36}});
    row.add(Theme::icon(icon), {.frame = {x, 108}});
    auto* place = row.add<Group>({.frame = {x + 40, 115}});
    return place->add(Theme::label({}, Theme::figure.centered()), {.name = name, .frame = {0, 0, 96}});
}

// A stat of 0 is shown as dashes and set 4 units higher: the group is at 115, so a number sits at
// 113 and the dashes at 109.
void showStat(Label& label, int value) {
    label.setText(value != 0 ? QString::number(value) : "---");
    label.setY(value != 0 ? -2 : -6);
}

} // namespace

void BoughtListItemRender::createChildren() {
    setActualSize(Theme::rowWidth, 169);
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, 169}});
    add(Theme::picture("Art('mallAssets/showcase.png')"), {.frame = {20, 21}});
    bg = add<DownloadImage>({.name = "bg", .frame = {31, 32, 104, 104}});
    bg->addEventListener(MouseEvent::CLICK, this, &BoughtListItemRender::openCard);
    cardName = add(Theme::label({}, Theme::heading), {.name = "cardName", .frame = {156, 18, 350}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {156, 60, 146, 40}});
    quality = add<FormItem>({.name = "quality", .frame = {168, 65}}, tr("MallItem.quality"));
    quality->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
    attack = addStat(*this, "attack", Theme::Icon::Attack, 158);
    defence = addStat(*this, "defence", Theme::Icon::Armor, 310);
    blood = addStat(*this, "blood", Theme::Icon::Health, 462);
    newBadge = add(Theme::picture("Art('commonAssets/NEW.png')"), {.name = "newBadge", .frame = {514, 10}});
}

void BoughtListItemRender::draw(const CardData& card) {
    // The card must carry its entity record, which is dereferenced here without a test.
    const CardEntityClientInfo& entity = *card.cardEntityClientInfo;
    bg->setSource(ResourcePath::getSmallCard(entity.largeIcon));
    cardName->setText(entity.name);
    quality->setValue(CardArt::nameOf(QualityType::table, entity.quality));
    // Name and colour both come from the same quality number, so they cannot disagree.
    quality->setValueColor(ColorUtil::toHexColor(QualityType::getColor(entity.quality)));
    showStat(*attack, entity.attack);
    showStat(*defence, entity.armor);
    showStat(*blood, entity.health);
    newBadge->setVisible(card.newCard == 1);
}

// Reads data() at the moment of the tap, so the panel gets the card the row holds now. The mall
// and its gashapon panel must already exist.
void BoughtListItemRender::openCard() {
    MallLayer::instance().gashapon->gashaponInfo->setCardInfo(data());
}

} // namespace brisko
