/*
 * Draws one unit's row: its picture, name and three figures on a background for a won or lost
 * fight. createChildren builds both the won and the lost pictures once, and draw switches between
 * them. setData is the way in, and passes on to draw when the item holds a ReportRow.
 */
#include "view/battle/PetItemRender.h"

#include "components/DownloadImage.h"
#include "framework/utils/ColorUtil.h"
#include "services/ResourcePath.h"
#include "view/battle/BattleArt.h"
#include "view/battle/BattleRecord.h"

namespace brisko {

void PetItemRender::createChildren() {
    using BattleArt::addFigure, BattleArt::picture, Theme::Icon;
    constexpr Theme::TextStyle figure = Theme::figure.sized(20);

    setActualSize(261, 147);
    bgWin = add(picture("rowWon.png"), {.name = "bgWin"});
    bgLose = add(picture("rowLost.png"), {.name = "bgLose"});
    photoImg = add<DownloadImage>({.name = "photoImg", .frame = {14, 45, 90, 90}});
    // Shares the photo's corner at 14, 45 and is added after it, so it lies on top.
    deadImg = add(picture("fallen.png"), {.name = "deadImg", .frame = {14, 45}});
    iconWin = add(picture("unitWon.png"), {.name = "iconWin", .frame = {212, 4}});
    iconLose = add(picture("unitLost.png"), {.name = "iconLose", .frame = {212, 4}});
    txtName = add(Theme::label({}, Theme::heading.sized(22)), {.name = "txtName", .frame = {10, 7, 202}});
    txtAttack = addFigure(*this, Icon::Attack, {.name = "txtAttack", .frame = {114, 42, 140}}, figure);
    txtDefence = addFigure(*this, Icon::Armor, {.name = "txtDefence", .frame = {114, 73, 140}}, figure);
    txtHP = addFigure(*this, Icon::Health, {.name = "txtHP", .frame = {114, 104, 140}}, figure);
}

void PetItemRender::setData(const ListItem& item) {
    // An item equal to the current one is not drawn again.
    if (item == data())
        return;
    IItemRender::setData(item);
    if (const auto row = item.record<ReportRow>())
        draw(*row);
}

// Sets every changing part in both directions, because a row may be given another unit and must
// not keep the last one's state.
void PetItemRender::draw(const ReportRow& row) {
    bgWin->setVisible(row.isWin);
    iconWin->setVisible(row.isWin);
    bgLose->setVisible(!row.isWin);
    iconLose->setVisible(!row.isWin);
    txtName->setText(row.name);
    // A photo number of 0 or less has no card to load, so a fixed picture takes its place.
    photoImg->setSource(row.photo > 0 ? ResourcePath::getSmallCard(row.photo) : BattleArt::key("头像框.png"));
    deadImg->setVisible(row.isDead);
    ColorUtil::setGreyed(*photoImg, row.isDead);
    txtAttack->setText(QString::number(row.attack));
    txtDefence->setText(QString::number(row.defence));
    txtHP->setText(QString::number(row.hp));
}

} // namespace brisko
