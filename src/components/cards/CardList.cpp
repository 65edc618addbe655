/*
 * Gathers the server's pages in one collection that feeds the list. `showPage` replaces or extends
 * it, and `arrange` then places the button and the hint from the row count and the total. A null
 * collection means that no page has come yet, which differs from an empty page.
 */
#include "components/cards/CardList.h"

#include "components/Theme.h"
#include "components/cards/CardRow.h"
#include "components/lists/Placard.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

namespace {

constexpr double ROW_PITCH = CardRow::HEIGHT + Theme::gap;
constexpr double MORE_HEIGHT = 72;

} // namespace

void CardList::createChildren() {
    AdvanceScroller::createChildren();
    holder = add<Group>({.frame = {0, 0, Theme::screen.width}});
    list = holder->add(Theme::list(), {.name = listName_});
    more = holder->add(Theme::button(tr("common.loadMore"), onMore_),
                       {.name = "more", .frame = {120, 0, 400, MORE_HEIGHT}, .visible = false});
    emptyHint =
        holder->add<Placard>({.name = "empty", .frame = {70, 120}, .visible = false}, "cards", tr("CardList.empty"));
}

void CardList::showPage(const Page& page, int total, int start) {
    // A second tap on `more` before its answer asks for the same page again.
    const bool repeated = start == lastStart_ && start <= count();
    // Each answer is added once: with 10 rows the next start is 11, and when its answer has made
    // 20, another with start 11 finds 11 <= 20 and is dropped. Without a collection, a page of any
    // start begins a new one.
    if (start == 0 || !cards_) {
        cards_ = make<ArrayList<Shared<CardEntitySimpleClientInfo>>>(page);
        list->setDataProvider(cards_);
        setVerticalScrollPosition(0);
    } else if (!repeated) {
        for (const auto& card : page)
            cards_->addItem(card);
    }
    total_ = total;
    lastStart_ = start;
    arrange();
}

void CardList::clear() {
    cards_ = nullptr;
    total_ = 0;
    list->setDataProvider(nullptr);
    setVerticalScrollPosition(0);
    arrange();
}

void CardList::arrange() {
    list->validateNow();
    more->setVisible(count() != total_);
    more->setY(count() * ROW_PITCH);
    emptyHint->setVisible(hasData() && count() == 0 && !more->visible());
    holder->setHeight(more->y() + (more->visible() ? MORE_HEIGHT + Theme::gap : 0));
}

} // namespace brisko
