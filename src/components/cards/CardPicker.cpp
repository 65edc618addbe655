/*
 * Lays out the picker around a `CardList` and keeps the choice in `target`. A tapped radio row
 * writes `target`, and OK reads it, hands it to `onConfirm` and hides the view. Pages pass through
 * `showPage` on their way to the list.
 */
#include "components/cards/CardPicker.h"

#include "components/Theme.h"
#include "components/cards/CardRow.h"
#include "components/cards/SortPanel.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

void CardPicker::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::screenBackground());
    add(Theme::titleBar(title_), {.frame = Theme::topTitleArea})
        ->add(Theme::smallButton(tr("CardList.sort"), {this, &CardPicker::onSort}),
              {.name = "changecardsRadio", .frame = {500, 3}});
    cardscroller = add<CardList>({.name = "cardscroller", .frame = Theme::tallListArea.above(84)}, "cardlistRadioItem",
                                 Theme::OnTap{this, &CardPicker::onMore});
    add(Theme::divider(), {.frame = {40, 766}});
    add(Theme::button(tr("CardList.back"), {this, &CardPicker::onBack}), {.name = "backRadio", .frame = {90, 782}});
    add(Theme::button(tr("common.sure"), {this, &CardPicker::onOk}, Theme::Tint::Brass),
        {.name = "okRadio", .frame = {350, 782}});
    sortPanel = add<SortPanel>({.name = sortPanelName_, .visible = false});
}

// Needs the children to exist already, since it uses the sort panel and the scroller.
void CardPicker::clear() {
    BagType = 0;
    target = {};
    sortPanel->setVisible(false);
    cardscroller->clear();
}

void CardPicker::showPage(const CardList::Page& page, int total, int start) {
    // A first page replaces the rows, so the old choice may no longer be listed. Later pages leave
    // the existing rows and the choice alone.
    if (start == 0)
        target = {};
    cardscroller->showPage(page, total, start);
}

void CardPicker::chooseRow(int index) {
    if (auto* row = cardscroller->list->rowAt<CardRadioRow>(index))
        row->headinfo_click();
}

void CardPicker::onOk() {
    // Without a choice the picker stays open.
    if (target.isNone())
        return;
    onConfirm(target);
    setVisible(false);
}

} // namespace brisko
