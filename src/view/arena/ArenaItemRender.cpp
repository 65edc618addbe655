/*
 * Builds and fills one row of an opponent list. The children are made once, and draw() then writes
 * a player's record into them. The button does not start a fight: it goes through a confirmation
 * to the arena's shared preview panel, which asks the server about this player and holds the
 * button that attacks.
 */
#include "view/arena/ArenaItemRender.h"

#include "components/Crest.h"
#include "components/Theme.h"
#include "components/popUps/Confirm.h"
#include "model/locale/LocaleManager.h"
#include "view/arena/ArenaLayer.h"
#include "view/arena/previewPanel.h"

namespace brisko {
void ArenaItemRender::createChildren() {
    setActualSize(624, 168);
    add(Theme::picture("Art('arenaAssets/opponent.png')"));
    crest = add(Theme::picture(), {.frame = {14, 16}});
    enName = add(Theme::label({}, Theme::heading.sized(28)), {.name = "enName", .frame = {152, 18, 290}});
    add(Theme::icon(Theme::Icon::Level), {.frame = {152, 64, Theme::smallIcon, Theme::smallIcon}});
    enLevel = add(Theme::label({}, Theme::figure), {.name = "enLevel", .frame = {190, 66, 250}});
    enAttack = addFigure("enAttack", Theme::Icon::Attack, 152);
    enArmor = addFigure("enArmor", Theme::Icon::Armor, 302);
    add(Theme::button(tr("Arena.challenge"), {this, &ArenaItemRender::challenge}, Theme::Tint::Red),
        {.name = "itemBuy", .frame = {456, 82, 152}});
}

// Lays out one figure from its left edge and returns only the label, the part that draw() changes.
// With x = 152 the inset spans 152 to 296, the icon starts at 160 and the text at 196; the next
// figure at 302 leaves a gap of 6.
Label* ArenaItemRender::addFigure(const char* name, Theme::Icon icon, double x) {
    add(Theme::panel(Theme::Panel::Inset), {.frame = {x, 104, 144, 46}});
    add(Theme::icon(icon), {.frame = {x + 8, 110, Theme::smallIcon, Theme::smallIcon}});
    return add(Theme::label(), {.name = name, .frame = {x + 44, 112, 96}});
}

// Overwrites each changeable child, so nothing of a previously shown player remains in the row.
void ArenaItemRender::draw(const ArenaInfo& arenaInfo) {
    crest->setSource(crestOf(arenaInfo.userId));
    enName->setText(arenaInfo.roleName);
    enLevel->setText(tr("Arena.level") + ": " + QString::number(arenaInfo.level));
    enAttack->setText(QString::number(arenaInfo.groupAttack));
    enArmor->setText(QString::number(arenaInfo.groupArmor));
}

void ArenaItemRender::challenge() {
    const QString warning = tr("AlertInfo.avoidWarArenaInfo");
    confirmIfProtected(warning, warning, {this, &ArenaItemRender::openPreview});
}

void ArenaItemRender::openPreview() {
    ArenaLayer::instance().previewPanel->refresh(data()->userId);
}

} // namespace brisko
