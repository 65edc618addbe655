/*
 * Builds the dialog that compares two lineups, and fills it after a battle. refresh sets the
 * result, names, levels and rows without opening anything; show and close then switch the dialog
 * together with the mask of the shared tips container. The rows are drawn by PetItemRender, one
 * list for each side.
 */
#include "view/battle/Report.h"

#include "components/lists/QuibScroller.h"
#include "components/popUps/CloseButton.h"
#include "model/locale/LocaleManager.h"
#include "shell/GlobalTipsManager.h"
#include "view/battle/BattleArt.h"
#include "view/battle/PetItemRender.h"
#include "view/gameworld/GameworldScene.h"

namespace brisko {

void Report::createChildren() {
    using BattleArt::picture, Theme::label;
    // Both result pictures share this box, since refresh shows one of them at a time. Its negative
    // top lets them rise above the dialog.
    constexpr Box mark{176, -34, 288, 132};
    constexpr Theme::TextStyle name = Theme::heading.sized(24).centered();
    constexpr Theme::TextStyle level = Theme::figure.sized(20).centered();
    const Theme::OnTap onClose{this, &Report::close};

    setActualSize(640, 860);
    add(Theme::panel(Theme::Panel::Dialog), {.frame = {4, 20, 632, 840}});
    add(picture("sides.png"), {.frame = {40, 92}});
    win = add(picture("victory.png"), {.name = "win", .frame = mark});
    lose = add(picture("defeat.png"), {.name = "lose", .frame = mark});
    txtSelfName = add(label({}, name), {.name = "txtSelfName", .frame = {50, 98, 226}});
    txtSelfLevel = add(label({}, level), {.name = "txtSelfLevel", .frame = {50, 132, 226}});
    txtEnemyName = add(label({}, name), {.name = "txtEnemyName", .frame = {364, 98, 226}});
    txtEnemyLevel = add(label({}, level), {.name = "txtEnemyLevel", .frame = {364, 132, 226}});

    scroller = add<QuibScroller>({.name = "scroller", .frame = {44, 182, 560, 570}});
    // Both lists sit in one scroller, so the lineups move together and stay level. Two lists of
    // 261 with a gap of 30 take 552 of its 560 width.
    auto* lists = scroller->add<HGroup>({}, 30);
    selfPetList = lists->add(Theme::list(261), {.name = "selfPetList"})->rows<PetItemRender>();
    enemyPetList = lists->add(Theme::list(261), {.name = "enemyPetList"})->rows<PetItemRender>();

    add<CloseButton>({.name = "btnClose1", .frame = {570, 34}}, onClose);
    add(Theme::button(tr("battle.close"), onClose), {.name = "btnClose2", .frame = {220, 764}});
}

void Report::refresh(bool isWin, const QString& selfName, const QString& enemyName, int selfLevel, int enemyLevel,
                     const List<ReportRow>& selfRows, const List<ReportRow>& enemyRows) {
    // Hides both result pictures first, so that the one from the last battle cannot stay beside
    // the new one.
    clear();
    (isWin ? win : lose)->setVisible(true);
    txtSelfName->setText(selfName);
    txtEnemyName->setText(enemyName);
    txtSelfLevel->setText(tr("battle.level", selfLevel));
    txtEnemyLevel->setText(tr("battle.level", enemyLevel));
    selfPetList->setItems(selfRows);
    enemyPetList->setItems(enemyRows);
    // A report scrolled down earlier would otherwise open in the middle of the new rows.
    scroller->setVerticalScrollPosition(0);
}

void Report::clear() {
    for (Label* label : {txtSelfName, txtEnemyName, txtSelfLevel, txtEnemyLevel})
        label->setText("");
    win->setVisible(false);
    lose->setVisible(false);
}

void Report::show() {
    // The button that opens it may still peep out below, and a mask raised twice would outlast every pop-up.
    if (visible())
        return;
    setVisible(true);
    GlobalTipsManager::container->showMask(true);
}

// Both close buttons lead here. The mask has to go down with the dialog, as the counterpart of the
// one raised in show.
void Report::close() {
    setVisible(false);
    GlobalTipsManager::container->showMask(false);
}

} // namespace brisko
