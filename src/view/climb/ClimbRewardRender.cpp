/*
 * Draws a won card or item as a row with picture, name, quality and count, and opens its details
 * when the picture is tapped. The base class builds the shared parts and fills them through
 * drawReward; each subclass unpacks its own record in setData and picks the panel in showDetail.
 * The parts exist only once createChildren has run, so setData depends on that. The detail panels
 * belong to ClimbLayer and are shared by the rows.
 */
#include "view/climb/ClimbRewardRender.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/text/FormItem.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "services/ResourcePath.h"
#include "view/cards/CardInfo.h"
#include "view/climb/ClimbItemInfo.h"
#include "view/climb/ClimbLayer.h"

namespace brisko {

namespace {

constexpr double FIGURE_Y = 112;
constexpr double DASHES_RAISE = 4;

Label* addFigure(Group& row, const char* name, Theme::Icon icon, double x) {
    row.add(Theme::icon(icon), {.frame = {x, FIGURE_Y - 5}});
    return row.add(Theme::label({}, Theme::figure), {.name = name, .frame = {x + 42, FIGURE_Y, 100}});
}

// Zero is drawn as dashes, raised from 112 to 108. Both cases set the height, so a row that is
// given another card doesn't keep the raised position.
void showFigure(Label& label, int value) {
    label.setText(value == 0 ? "---" : QString::number(value));
    label.setY(value == 0 ? FIGURE_Y - DASHES_RAISE : FIGURE_Y);
}

} // namespace

void ClimbRewardRender::createChildren() {
    setActualSize(Theme::rowWidth, 169);
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, width(), height()}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {20, 24, 122, 122}});
    bg = add<DownloadImage>({.name = "bg", .frame = {27, 31, 108, 108}});
    rewardName = add(Theme::label({}, Theme::heading), {.name = "rewardName", .frame = {160, 22, 440}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {156, 63, 300, 40}});
    quality = add<FormItem>({.name = "quality", .frame = {168, 68}}, tr("Climb.quality"));
    number = add<FormItem>({.name = "number", .frame = {380, 68}}, tr("Climb.count"));
    for (FormItem* pair : {quality, number}) {
        pair->setStylekind(Style::SHOW_STYLEKIND_BASETEXT);
        pair->setLabelColor(ColorUtil::toHexColor(Theme::mist));
    }
    number->setValueColor(ColorUtil::toHexColor(Theme::amber));

    // The handler is virtual, so a tap reaches the subclass's own showDetail.
    bg->addEventListener(MouseEvent::CLICK, this, &ClimbRewardRender::showDetail);
}

// The rarity is looked up twice, once for the quality's name and once for the colour of that name.
void ClimbRewardRender::drawReward(const QString& picture, const QString& name, int rarity, int count) {
    bg->setSource(picture);
    rewardName->setText(name);
    quality->setValue(CardArt::nameOf(QualityType::table, rarity));
    quality->setValueColor(ColorUtil::toHexColor(QualityType::getColor(rarity)));
    number->setValue(QString::number(count));
}

void ClimbCardRewardRender::createChildren() {
    // The base call comes first because it sizes the row and adds the panels that the figures lie
    // on.
    ClimbRewardRender::createChildren();
    attack = addFigure(*this, "attack", Theme::Icon::Attack, 160);
    defence = addFigure(*this, "defence", Theme::Icon::Armor, 310);
    blood = addFigure(*this, "blood", Theme::Icon::Health, 460);
}

void ClimbCardRewardRender::setData(const ListItem& item) {
    ClimbRewardRender::setData(item);
    const auto reward = item.record<CardData>();
    // Dereferenced without a check, so a card in this list must carry its client info.
    const CardEntityClientInfo& card = *reward->cardEntityClientInfo;
    drawReward(ResourcePath::getSmallCard(card.largeIcon), card.name, card.quality, reward->count);
    showFigure(*attack, card.attack);
    showFigure(*defence, card.armor);
    showFigure(*blood, card.health);
}

void ClimbCardRewardRender::showDetail() {
    CardInfoNew* panel = ClimbLayer::instance().cardInfo;
    panel->setVisible(true);
    panel->show(data().record<CardData>());
}

void ClimbItemRewardRender::setData(const ListItem& item) {
    ClimbRewardRender::setData(item);
    const auto reward = item.record<TowerItemRewardInfoData>();
    // An item has no quality field in use here; its level picks the quality name and colour.
    drawReward(ResourcePath::getSmallBagItemPath(reward->largeIcon), reward->name, reward->level, reward->count);
}

void ClimbItemRewardRender::showDetail() {
    ClimbLayer::instance().itemInfo->show(*data().record<TowerItemRewardInfoData>());
}

} // namespace brisko
