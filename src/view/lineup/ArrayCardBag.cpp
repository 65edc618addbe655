/*
 * Lets the player pick a card for one place of the lineup. show remembers the kind of card and the
 * slot, then asks for the first page; the pages that follow use the same kind. Confirming a row
 * sends the card and the slot to the server.
 */
#include "view/lineup/ArrayCardBag.h"

#include "components/cards/SortPanel.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/ids/ListKind.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "net/LineupMessages.h"
#include "view/cards/CardInfo.h"

namespace brisko {
namespace {

constexpr int PUT_IN = 0;
/// The server leaves the cards of this status out of the list.
constexpr int ALREADY_PLACED = CardStatus::IN_LINEUP | CardStatus::EQUIPPED;

} // namespace

ArrayCardBag::ArrayCardBag() : CardPicker(tr("ArrayCardBag.title"), "arraycardbagsort") {}

void ArrayCardBag::createChildren() {
    CardPicker::createChildren();
    cardscroller->list->rows<ArrayCardBagItemRadioRender>();
    cardinfo = add<CardInfoNew>({.name = "cardinfo", .visible = false});
    mediator_.initialized(this);
}

void ArrayCardBag::show(int bagType, int slot) {
    // Must come before the assignments, since clear sets HeroSlot back to -1.
    clear();
    BagType = bagType;
    HeroSlot = slot;
    askForPage(0);
}

void ArrayCardBag::clear() {
    CardPicker::clear();
    HeroSlot = -1;
    cardinfo->hide();
}

void ArrayCardBag::askForPage(int start) {
    CardCGMessage::CG_QUERY_CARD_ENTITY_LIST(start, Long(), {BagType}, ALREADY_PLACED);
}

BusInterests ArrayCardBag::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_LIST};
}

void ArrayCardBag::handleResponder(const Notice& notice) {
    // Pages that arrive while the picker is hidden are dropped, so whoever calls show must make it
    // visible before the reply comes.
    if (visible())
        notice.on(ApplicationCMD::GC_CARD_ENTITY_LIST, this, &ArrayCardBag::showPage);
}

void ArrayCardBag::onSort() {
    sortPanel->show(SortPanel::LINEUP_PICKER, BagType);
}

void ArrayCardBag::onConfirm(Long cardId) {
    // Heroes have a request of their own; any other kind goes out as equipment.
    if (BagType == ListKind::HEROES)
        LineupCGMessage::CG_LINEUP_HERO_OPERATION(HeroSlot, PUT_IN, cardId);
    else
        LineupCGMessage::CG_LINEUP_EQUIPMENT_OPERATION(HeroSlot, PUT_IN, cardId);
}

void ArrayCardBagItemRadioRender::onHead() {
    // Finds the panel through the enclosing picker, so this row works only inside an ArrayCardBag.
    CardInfoNew& panel = *ancestor<ArrayCardBag>()->cardinfo;
    panel.showBagInfo(cardId(), CardInfo::LINEUP_PICKER, index());
    panel.setVisible(true);
}

} // namespace brisko
