/*
 * Compares a card's attack, armour and health before and after its evolution, each with a base
 * value and a growth value. createChildren builds the widgets once, and compare() fills them again
 * for each evolution. Lines that do not apply are hidden, the others close up, and the panel is
 * fitted to what is left. compare() writes straight to the widgets, so they must exist by then.
 */
#include "view/cardupgrade/JinhuaResult.h"

#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

namespace {

/// The growth value of a figure that the card does not have.
constexpr int ABSENT = -1;
constexpr Rgb GREW = 0x04A95C;

constexpr double TABLE_WIDTH = 608;
// The columns run from 130 to 350 and from 364 to 584, which leaves a gap of 14 between them.
constexpr double BASE_COLUMN = 130;
constexpr double GROWTH_COLUMN = 364;
constexpr double COLUMN_WIDTH = 220;
constexpr double FIGURE_WIDTH = 94;
constexpr double FIRST_LINE = 58;
constexpr double LINE_HEIGHT = 52;
constexpr double PADDING = 18;

} // namespace

void JinhuaResult::createChildren() {
    add(UpgradeKit::picture("evolved.png"), {.frame = {112, 22, 416, 120}, .touchable = false});
    table = add<Group>({.frame = {16, 534}, .touchable = false});
    // No height is given here, since it depends on the number of visible lines and is set by
    // compare().
    panel = table->add(Theme::panel(Theme::Panel::Navy), {.frame = {0, 0, TABLE_WIDTH}});
    const Theme::TextStyle heading = Theme::figure.centered();
    table->add(Theme::label(tr("CardUpgrade.base"), heading), {.frame = {BASE_COLUMN, 22, COLUMN_WIDTH}});
    table->add(Theme::label(tr("CardUpgrade.growth"), heading), {.frame = {GROWTH_COLUMN, 22, COLUMN_WIDTH}});
    atkresult = addLine("atk", Theme::Icon::Attack, tr("CardUpgrade.attack"));
    defresult = addLine("def", Theme::Icon::Armor, tr("CardUpgrade.armor"));
    liferesult = addLine("life", Theme::Icon::Health, tr("CardUpgrade.health"));
    add(Theme::button(tr("common.sure"), onClose_, Theme::Tint::Brass),
        {.name = "touchclose", .frame = UpgradeKit::commitButtonArea});
}

// Builds a line without its y, which compare() sets. For "atk" the group is named "atkresult", and
// its labels get names such as "oldbaseatk" and "newgrowatk".
JinhuaResult::Line JinhuaResult::addLine(const QString& name, Theme::Icon icon, const QString& caption) {
    auto* line = table->add<Group>();
    line->setName(name + "result");
    line->add(Theme::panel(Theme::Panel::Inset), {.frame = {PADDING, 0, TABLE_WIDTH - 2 * PADDING, LINE_HEIGHT - 4}});
    line->add(Theme::icon(icon), {.frame = {28, 4}});
    line->add(Theme::label(caption), {.frame = {72, 9}});
    return {line, addChange(*line, "base" + name, BASE_COLUMN), addChange(*line, "grow" + name, GROWTH_COLUMN)};
}

JinhuaResult::Change JinhuaResult::addChange(Group& line, const QString& name, double x) {
    const Theme::TextStyle style = Theme::heading.sized(24);
    // The old figure is right-aligned and the new one is not, so both stay close to the arrow
    // however many digits they have.
    const Change change{
        line.add(Theme::label({}, style.colored(Theme::mist).rightAligned()), {.frame = {x, 7, FIGURE_WIDTH}}),
        line.add(Theme::label({}, style), {.frame = {x + COLUMN_WIDTH - FIGURE_WIDTH, 7, FIGURE_WIDTH}})};
    // In the base column the old figure ends at 224, the arrow takes 228 to 252, and the new
    // figure starts at 256.
    line.add(Theme::pictogram("next"), {.frame = {x + FIGURE_WIDTH + 4, 12, 24, 24}});
    change.before->setName("old" + name);
    change.after->setName("new" + name);
    return change;
}

void JinhuaResult::Change::show(int from, int to) const {
    before->setText(QString::number(from));
    after->setText(QString::number(to));
    // Only a rise is coloured: 10 to 12 turns green, while 12 to 12 stays white.
    after->setColor(from < to ? GREW : Theme::white);
}

void JinhuaResult::compare(const HeroCardAttrData& before, const HeroCardAttrData& after) {
    using Figure = S32 HeroCardAttrData::*;
    // The place of the next visible line.
    double y = FIRST_LINE;
    const auto fill = [&](const Line& line, Figure base, Figure growth) {
        // The record from before the evolution alone decides whether a line is shown.
        line.group->setVisible(before.*growth != ABSENT);
        if (!line.group->visible())
            return;
        line.base.show(before.*base, after.*base);
        line.growth.show(before.*growth, after.*growth);
        // Puts the line at y and moves y on by one line. A hidden line returns earlier and so
        // leaves no gap: without armour, attack is at 58 and health at 110.
        line.group->setY(std::exchange(y, y + LINE_HEIGHT));
    };
    fill(atkresult, &HeroCardAttrData::originalAttack, &HeroCardAttrData::attackGrowthValue);
    fill(defresult, &HeroCardAttrData::originalArmor, &HeroCardAttrData::armorGrowthValue);
    fill(liferesult, &HeroCardAttrData::originalHealth, &HeroCardAttrData::healthGrowthValue);
    // y is now just below the last visible line. Three lines give 58 + 3 * 52 + 18 = 232, two give
    // 180.
    panel->setHeight(y + PADDING);
}

} // namespace brisko
