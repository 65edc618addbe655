/*
 * Builds and fills the three framed blocks of the referral page: the player's code, the rebate
 * figures and the rules. Each createChildren starts with layOutBlock for the common size, ribbon
 * and heading, then places its own parts at fixed coordinates. The labels for player data start
 * empty, and the two updata methods write a record into them, so the children must exist before an
 * update comes. Data leaves the blocks at two points: the copy button puts a label's text on the
 * clipboard, and the draw button sends a request.
 */
#include "view/spreader/SpreaderBlocks.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "net/SpreadMessages.h"
#include "platform/device/Clipboard.h"
#include "view/spreader/SpreaderLayout.h"

namespace brisko {
namespace {

constexpr Box BLOCK{0, 0, SpreaderLayout::blockWidth, 355};

// The heading is added after the ribbon and the ribbon after the panel, so that each lies over the
// one before.
void layOutBlock(Group& block, Theme::Panel panel, const QString& heading) {
    block.setActualSize(BLOCK.width, BLOCK.height);
    block.add(Theme::panel(panel), {.name = "commonBg", .frame = BLOCK.below(16)});
    block.add(Theme::ribbon(), {.frame = {92, 0}});
    block.add(Theme::label(heading, Theme::title.sized(26)), {.frame = {142, 9, 300}});
}

/// A well with a picture, a caption and a figure; the figure's label is returned.
Label* addFigure(Group& group, const char* name, double x, const char* pictogram, const QString& caption) {
    // Callers place the wells 178 apart, which is this width and a gap of 8: x is 30, 208 and 386,
    // and the last well ends at 556.
    constexpr double width = 170;
    auto* well = group.add<Group>({.frame = {x, 74}});
    well->add(Theme::panel(Theme::Panel::Inset), {.frame = {0, 0, width, 156}});
    well->add(Theme::pictogram(pictogram), {.frame = {53, 12, 64, 64}});
    well->add(Theme::label(caption, Theme::hint.centered()), {.frame = {0, 80, width}});
    return well->add(Theme::label({}, Theme::figure.sized(28).centered()),
                     {.name = name, .frame = {4, 110, width - 8}});
}

} // namespace

void SpreaderInfo::createChildren() {
    layOutBlock(*this, Theme::Panel::Navy, tr("spreader.ownCode"));
    add(Theme::label(tr("spreader.captain"), Theme::hint.sized(22)), {.frame = {34, 72}});
    gameNike = add(Theme::label({}, Theme::heading), {.name = "gameNike", .frame = {104, 70, 440}});
    add(Theme::picture("Art('gameAssets/popularize/ticket.png')"), {.frame = {28, 112}});
    spreadAccount = add(Theme::label({}, Theme::inkHeading.sized(38).centered()),
                        {.name = "spreadAccount", .frame = {124, 135, 268}});
    // The code is read from the label at the moment of the tap, so the clipboard gets what the
    // player sees, or an empty text if no info has come yet.
    add(Theme::smallButton(tr("spreader.copy"), {this, [this] { Clipboard::setText(spreadAccount->text()); }},
                           Theme::Tint::Brass),
        {.name = "copyBtn", .frame = {424, 130}});
    auto* textAreaGroup = add<Group>({.name = "textAreaGroup", .frame = {30, 218}});
    textAreaGroup->add(Theme::panel(Theme::Panel::Inset), {.frame = {0, 0, 525, 112}});
    recommendLable = textAreaGroup->add(Theme::paragraph(), {.name = "recommendLable", .frame = {14, 10, 497, 96}});
}

void SpreaderInfo::updataInfo(const SpreaderDataInfo& info) {
    gameNike->setText(info.userName);
    spreadAccount->setText(info.activeCode);
    recommendLable->setText(info.contentDesc);
}

void MoneyBack::createChildren() {
    // A tap only sends the request; the figures and the button stay as they are until the next
    // updataBackData.
    const auto draw = [] { SpreadCGMessage::CG_DRAW_SPREADER_DIAMOND(); };

    layOutBlock(*this, Theme::Panel::Navy, tr("spreader.rebate"));
    auto* moneyGroup = add<Group>({.name = "moneyGroup"});
    allStonLabel = addFigure(*moneyGroup, "allStonLabel", 30, "friends", tr("spreader.rechargedInAll"));
    cumuDrawNum = addFigure(*moneyGroup, "cumuDrawNum", 208, "chestOpen", tr("spreader.drawn"));
    currStone = addFigure(*moneyGroup, "currStone", 386, "gem", tr("spreader.drawable"));
    chargeDiamondDesc = moneyGroup->add(Theme::paragraph(), {.name = "chargeDiamondDesc", .frame = {34, 244, 344, 94}});
    getBtn = moneyGroup->add(Theme::button(tr("popularize.getBtn"), {this, draw}, Theme::Tint::Brass),
                             {.name = "getBtn", .frame = {386, 246, 170}});
}

void MoneyBack::updataBackData(const SpreadBackData& rebate) {
    allStonLabel->setText(QString::number(rebate.cumuSpreadUserDiamond));
    currStone->setText(QString::number(rebate.currDrawDiamond));
    cumuDrawNum->setText(QString::number(rebate.cumuDrawDiamond));
    chargeDiamondDesc->setText(rebate.percentage);
    // The record's flag alone decides, not the amount: a drawable figure above zero with a flag of
    // 0 still leaves the button disabled.
    getBtn->setEnabled(rebate.isDrawDiamond != 0);
}

void DescribeSpread::createChildren() {
    layOutBlock(*this, Theme::Panel::Parchment, tr("spreader.rulesTitle"));
    add<Group>({.name = "textAreaGroup", .frame = {40, 80}})
        ->add(Theme::paragraph(tr("spreader.rules"), Theme::ink.sized(24)),
              {.name = "describeLable", .frame = {0, 0, 505, 250}});
}

} // namespace brisko
