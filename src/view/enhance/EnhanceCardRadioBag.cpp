/*
 * Lets the player pick the one card that is to be enhanced. CardPicker supplies the list and the
 * confirm step, while this class asks for the cards of one kind and passes the choice to
 * EnhanceLayer. Tapping a row's head opens the card's details instead.
 */
#include "view/enhance/EnhanceCardRadioBag.h"

#include "components/cards/CardRow.h"
#include "components/cards/SortPanel.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/CardMessages.h"
#include "view/cards/CardInfo.h"
#include "view/enhance/EnhanceLayer.h"

namespace brisko {

namespace {

class CardItemRadioRender : public CardRadioRow {
    void onHead() override { ancestor<EnhanceLayer>()->openRowInfo(cardId(), CardInfo::TARGET_PICKER, index()); }
};

} // namespace

EnhanceCardRadioBag::EnhanceCardRadioBag() : CardPicker(tr("EnhanceLayer.targetTitle"), "targetsort") {}

void EnhanceCardRadioBag::createChildren() {
    CardPicker::createChildren();
    cardscroller->list->rows<CardItemRadioRender>();
    mediator_.initialized(this);
}

void EnhanceCardRadioBag::show(int kind) {
    BagType = kind;
    // The earlier choice and rows are dropped before the request, so the old kind isn't on view
    // while the reply is awaited.
    target = {};
    cardscroller->clear();
    requestPage(0);
}

void EnhanceCardRadioBag::requestPage(int start) {
    CG_QUERY_CARD_ENTITY_LIST(start, Long(), {BagType}, 0);
}

void EnhanceCardRadioBag::onSort() {
    sortPanel->show(SortPanel::TARGET_PICKER, BagType);
}

void EnhanceCardRadioBag::onConfirm(Long cardId) {
    auto* screen = ancestor<EnhanceLayer>();
    // The reset comes before SetTarget, so that it can't undo the new choice.
    screen->resetenhance();
    CG_MAIN_CARD_SACRIFICE_GUIDE();
    screen->SetTarget(cardId);
}

BusInterests EnhanceCardRadioBag::listResponderinterests() const {
    return {ApplicationCMD::GC_CARD_ENTITY_LIST};
}

void EnhanceCardRadioBag::handleResponder(const Notice& notice) {
    // A list that arrives while the picker is hidden is ignored.
    if (visible())
        notice.on(ApplicationCMD::GC_CARD_ENTITY_LIST, this, &EnhanceCardRadioBag::showPage);
}

} // namespace brisko
