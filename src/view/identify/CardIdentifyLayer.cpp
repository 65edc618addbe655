/*
 * Shows the card catalogue one type at a time and loads it in pages. Choosing a tab or tapping
 * `more` only sends a query; the reply comes through handleResponder to showPage, which starts the
 * list anew or extends it and then has arrange put the button under the last row. entries_,
 * currentType_ and total_ describe what is on the screen, and arrange works from them, so they are
 * set before it runs.
 */
#include "view/identify/CardIdentifyLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardidentifyMessages.h"
#include "view/cards/CardInfo.h"
#include "view/identify/CardIdentifyItemRender.h"

#include <algorithm>

namespace brisko {

namespace {

using Tile = CardIdentifyItemRender;

// A tab's position is its index here. The tab bar names entries 0 and 1 for its captions, so a
// further type needs a caption there too.
constexpr int TABS[] = {CardIdentifyType::CARD_HERO, CardIdentifyType::CARD_OTHERS};
constexpr int COLUMNS = 4;
constexpr double COLUMN_PITCH = Tile::PLAQUE.width + 6;
constexpr double ROW_PITCH = Tile::PLAQUE.height + Theme::gap;

} // namespace

void CardIdentifyLayer::createChildren() {
    add(Theme::screenBackground());
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    tabList = add(Theme::tabBar({CardIdentifyType::getString(TABS[0]), CardIdentifyType::getString(TABS[1])},
                                {this, &CardIdentifyLayer::askForTab}),
                  {.name = "tabList"});
    add(Theme::divider(), {.frame = {0, Theme::titleArea.bottom() - 5, Theme::screen.width}});

    cardscroller = add<AdvanceScroller>({.name = "cardscroller", .frame = Theme::listArea});
    content = cardscroller->add<Group>({.frame = {0, 0, Theme::screen.width}});
    // A plaque reaches 30 left of its tile's origin and 18 above it, so the list starts at 11 + 30
    // = 41 and at 18 to put the first plaque at 11, 0. The layout is given gaps, not pitches: 156
    // - 90 = 66 between columns.
    cardlist = content->add<DataGroup>({.name = "cardlist", .frame = {11 - Tile::PLAQUE.x, -Tile::PLAQUE.y}},
                                       Layout::tiled(COLUMNS, COLUMN_PITCH - Tile::SIZE, ROW_PITCH - Tile::SIZE));
    cardlist->rows<Tile>();
    more = content->add(Theme::button(tr("common.loadMore"), {this, &CardIdentifyLayer::askForMore}),
                        {.name = "more", .frame = {120, 0, 400}, .visible = false});
    cardinfopanel = add<CardInfoNew>({.name = "cardinfopanel", .visible = false});
    mediator_.initialized(this);
}

BusInterests CardIdentifyLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_IDENTIFY_LIST, ApplicationCMD::GC_CARD_IDENTIFY_INFO};
}

void CardIdentifyLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CARD_IDENTIFY_LIST, this, &CardIdentifyLayer::showPage);
    notice.on(ApplicationCMD::GC_CARD_IDENTIFY_INFO, this, &CardIdentifyLayer::showCard);
}

void CardIdentifyLayer::onShow() {
    entries_ = nullptr;
    total_ = 0;
    cardlist->setDataProvider(nullptr);
    arrange();
    tabList->setSelectedIndex(0);
    askForTab(0);
}

void CardIdentifyLayer::askForTab(int position) {
    CG_QUERY_CARD_IDENTIFY_LIST(TABS[position], 0);
}

void CardIdentifyLayer::askForMore() {
    // The number of entries held is also the start of the next page: with 20 held, the query
    // starts at 20.
    CG_QUERY_CARD_IDENTIFY_LIST(currentType_, currentIndex());
}

void CardIdentifyLayer::showPage(int type, const List<CardIdentifyClientInfo>& page, int total) {
    // The first page after onShow, or one of another type, replaces the list. The tiles are given
    // the same ArrayList that later pages are added to.
    if (!entries_ || type != currentType_) {
        entries_ = make<ArrayList<Shared<CardIdentifyClientInfo>>>(page);
        cardlist->setDataProvider(entries_);
        cardscroller->setVerticalScrollPosition(0);
    } else if (!page.empty() && !holds(*page.front())) { // A second tap on `more` brings the same page again.
        for (const auto& entry : page)
            entries_->addItem(entry);
    }
    currentType_ = type;
    total_ = total;
    arrange();
}

bool CardIdentifyLayer::holds(const CardIdentifyClientInfo& entry) const {
    return std::ranges::any_of(*entries_, [&](const auto& held) {
        return held->identifyId == entry.identifyId && held->cardModelId == entry.cardModelId;
    });
}

void CardIdentifyLayer::arrange() {
    // Rounds up to whole rows: 9 cards give (9 + 3) / 4 = 3, 8 give 2 and none give 0.
    const int rows = (currentIndex() + COLUMNS - 1) / COLUMNS;
    more->setVisible(currentIndex() != total_);
    more->setY(rows * ROW_PITCH);
    // A hidden button adds no height, so the content then ends with its rows.
    content->setHeight(more->y() + (more->visible() ? more->height() + Theme::gap : 0));
}

void CardIdentifyLayer::showCard(const Shared<CardData>& card) {
    cardinfopanel->show(card);
    cardinfopanel->setVisible(true);
}

} // namespace brisko
