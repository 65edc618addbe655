/*
 * Shows the cards a page may choose from, using requests which that page lends through RenderFun
 * before it calls show. Pages of cards arrive as notices and make the list visible. A tapped row
 * announces its id on the event bus, onChoice keeps it as the target, and confirming asks the
 * server for the full card.
 */
#include "view/cardupgrade/CardMainList.h"

#include "components/cards/CardRow.h"
#include "components/cards/SortPanel.h"
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"

namespace brisko {

namespace {

/// The last value of a query.
constexpr int NEW_LIST = 0;
constexpr int SAME_LIST = 6;

class CardMainItemRender : public CardRadioRow {
    // No server is involved here: the row uses the bus to reach onChoice, as it holds no pointer
    // to its list.
    void onChosen() override { EventBus::dispatch(ApplicationCMD::GC_QUERY_SEND_CARD_ENTITY_ID, cardId()); }
};

} // namespace

CardMainList::CardMainList() : CardPicker(tr("CardUpgrade.mainTitle"), "arraycardbagsort") {}

void CardMainList::createChildren() {
    CardPicker::createChildren();
    cardscroller->list->rows<CardMainItemRender>();
    mediator_.initialized(this);
}

void CardMainList::RenderFun(const Query& query, const Query& queryCache) {
    queryFun_ = &query;
    queryFunCache_ = &queryCache;
}

void CardMainList::show(int kind) {
    clear();
    // Must be set before the request, which turns it into the filter: a kind of 2 sends the list
    // {2}, and ALL_KINDS sends an empty list.
    BagType = kind;
    request(queryFun_, 0, NEW_LIST);
}

void CardMainList::request(const Query* query, int start, int mode) const {
    if (query) // An answer to the other page can show a list that was never lent one.
        (*query)(start, Long(), BagType == ALL_KINDS ? List<int>() : List<int>{BagType}, mode);
}

void CardMainList::onMore() {
    request(queryFun_, cardscroller->nextStart(), SAME_LIST);
}

void CardMainList::onSort() {
    sortPanel->showCardUpdateSort({this, &CardMainList::sortfunc});
}

void CardMainList::sortfunc() {
    // Starts again at card 0 through the queued twin, which is why a flush has to follow. Unlike
    // show, it does not clear the list first.
    request(queryFunCache_, 0, SAME_LIST);
    HTTPService::getInstance().flush();
}

void CardMainList::onConfirm(Long cardId) {
    CG_QUERY_CARD_ENTITY({cardId});
}

BusInterests CardMainList::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_LIST_NEWLY, ApplicationCMD::GC_QUERY_SEND_CARD_ENTITY_ID};
}

void CardMainList::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CARD_ENTITY_LIST_NEWLY, this, &CardMainList::onPage);
    notice.on(ApplicationCMD::GC_QUERY_SEND_CARD_ENTITY_ID, this, &CardMainList::onChoice);
}

void CardMainList::onPage(const CardList::Page& page, int total, int start) {
    setVisible(true);
    showPage(page, total, start);
}

} // namespace brisko
