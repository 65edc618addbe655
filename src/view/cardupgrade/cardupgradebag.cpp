/*
 * Lists the material cards for the chosen main card and turns a tap into a request for one of
 * them. The page shows the picker, drops the old rows and sends the query, and the answer reaches
 * showRows through handleResponder. pick() asks for the card and closes the picker without
 * waiting, since the page receives that card itself.
 */
#include "view/cardupgrade/cardupgradebag.h"

#include "components/Theme.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "view/cardupgrade/MaterialPlate.h"

namespace brisko {

namespace {

constexpr int FIRST_CLASS = 1;

// Creates its plate once, and draw() refills it for whichever card the row is given.
class cardupgradebagitemrender : public Row<CardEntityKindClientInfo> {
    void createChildren() override { plate = add<MaterialPlate>(); }

    void draw(const CardEntityKindClientInfo& card) override {
        // Every kind other than 1 gets the second frame and title.
        const bool firstClass = card.cardKind == FIRST_CLASS;
        plate->setBgSource(firstClass ? "洗练蓝框" : "洗练红框");
        plate->setTitleName(tr(firstClass ? "CardUpgrade.firstClass" : "CardUpgrade.secondClass"));
        plate->showCard(card.name, card.quality, card.smallIconId, card.cardCount);
    }

    MaterialPlate* plate = nullptr;
};

} // namespace

void cardupgradebag::createChildren() {
    add(Theme::screenBackground());
    add(Theme::titleBar(tr("CardUpgrade.materialTitle"), {this, &cardupgradebag::hide}),
        {.frame = Theme::topTitleArea});
    scroller = add<AdvanceScroller>({.frame = Theme::tallListArea});
    cardlist = scroller->add(Theme::list(), {.name = "cardlist"})->rows<cardupgradebagitemrender>();
    cardlist->onChangeCallBK = {this, &cardupgradebag::pick};
    mediator_.initialized(this);
}

void cardupgradebag::dropRows() {
    cardlist->setDataProvider(nullptr);
    // Lets the next list start at its first row, not where the player left the last one.
    scroller->setVerticalScrollPosition(0);
}

BusInterests cardupgradebag::listResponderinterests() const {
    return {ApplicationCMD::GC_QUERY_GROWTH_STUFF_CARD_LIST};
}

void cardupgradebag::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_QUERY_GROWTH_STUFF_CARD_LIST, this, &cardupgradebag::showRows);
}

void cardupgradebag::showRows(const List<CardEntityKindClientInfo>& rows) {
    cardlist->setItems(rows);
}

void cardupgradebag::pick(const ListItem& selected) {
    // A selection without a record sends nothing and leaves the picker open.
    if (const auto card = selected.record<CardEntityKindClientInfo>()) {
        CG_QUERY_STUFF_CARD_ENTITY({card->id});
        hide();
    }
}

} // namespace brisko
