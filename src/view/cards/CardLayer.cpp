/*
 * Lists the player's cards page by page and shows the one that is tapped in a panel over the list.
 * Opening the screen empties the list and requests the first page; the answers come back as
 * notices, which handleResponder passes to the list, the panel or the rows. A revival takes two
 * round trips: the price answer opens a question, and the result of the paid revival updates the
 * matching row.
 */
#include "view/cards/CardLayer.h"

#include "components/Theme.h"
#include "components/cards/CardList.h"
#include "components/cards/SortPanel.h"
#include "components/figures/PlayerInfoFace.h"
#include "framework/net/HTTPService.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "shell/ViewManager.h"
#include "view/cards/CardInfo.h"
#include "view/cards/CardItemRender.h"
#include "view/cards/Revival.h"

namespace brisko {

namespace {

constexpr int ORDER_BY_TYPE = 3;

} // namespace

void CardLayer::createChildren() {
    add(Theme::screenBackground());
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    const auto bar = add(Theme::titleBar(tr("CardLayer.hadCards")));
    bar->add(Theme::pictogram("cards"), {.frame = {18, 10, 44, 44}});
    count = bar->add(Theme::label({}, Theme::figure), {.name = "count", .frame = {66, 0, 150}, .verticalCenter = -1});
    bar->add(Theme::smallButton(tr("CardList.sort"), {this, &CardLayer::openSortPanel}),
             {.name = "changecards", .frame = {500, 3}});
    scoller = add<CardList>({.name = "scoller", .frame = Theme::listArea}, "cardlist",
                            Theme::OnTap{this, &CardLayer::askForMore});
    scoller->list->rows<CardItemRender>();
    // Added after the list so that the sort and card panels cover it when they are shown.
    sortpanel = add<SortPanel>({.name = "sortpanel", .visible = false});
    cardinfopanel = add<CardInfoNew>({.name = "cardinfopanel", .visible = false});
    // Comes last because a notice uses the children created above.
    mediator_.initialized(this);
}

BusInterests CardLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_LIST, ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO,
            ApplicationCMD::GC_QUERY_RESURRECT_COST_RESPONSE, ApplicationCMD::GC_RESURRECT_HERO_RESULT};
}

void CardLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CARD_ENTITY_LIST, this, &CardLayer::showPage);
    notice.on(ApplicationCMD::GC_CARD_ENTITY_CLIENT_INFO, this, &CardLayer::showCard);
    // The price question is put only while the bag is the current screen; otherwise it would pop
    // up over another one.
    if (ViewManager::getInstance().currentView() == ViewType::CARD)
        notice.on(ApplicationCMD::GC_QUERY_RESURRECT_COST_RESPONSE, offerRevival);
    notice.on(ApplicationCMD::GC_RESURRECT_HERO_RESULT, this, &CardLayer::showRevived);
}

void CardLayer::onShow() {
    scoller->clear();
    showCount();
    sortpanel->setVisible(false);
    cardinfopanel->hide();
    // This request and the next are queued and leave together at the flush below; without it they
    // would wait for a later one.
    CG_QUERY_CARD_ENTITY_LIST_CACHE(0, Long(), {}, 0);
    CG_SET_SELECT_POLICY_CACHE(List<bool>(4, true), List<bool>(5, true), ORDER_BY_TYPE);
    HTTPService::getInstance().flush();
}

void CardLayer::askForMore() {
    // Goes out at once, unlike the first page, and starts where the loaded cards end.
    CG_QUERY_CARD_ENTITY_LIST(scoller->nextStart(), Long(), {}, 0);
}

void CardLayer::openSortPanel() {
    sortpanel->show(SortPanel::BAG);
}

void CardLayer::showPage(const CardList::Page& page, int total, int start, int max) {
    scoller->showPage(page, total, start);
    max_ = max;
    showCount();
}

void CardLayer::showCount() {
    // Until a page has brought the real limit, max_ holds its initial 999.
    count->setText(tr("CardLayer.count", scoller->total(), max_));
}

void CardLayer::showCard(const Shared<CardData>& card, int newFlag) {
    cardinfopanel->show(card, CardInfo::BAG, newFlag);
}

void CardLayer::showRevived(Long cardId) {
    for (int index = 0; index < scoller->count(); ++index) {
        // An index may have no row to give, hence the null test before the card is compared.
        if (auto* row = scoller->list->rowAt<CardItemRender>(index); row && row->cardId() == cardId)
            row->showRevived();
    }
}

} // namespace brisko
