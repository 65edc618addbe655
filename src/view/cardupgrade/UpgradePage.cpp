/*
 * Gives the upgrade pages a card id that copes with an empty slot, and fills their info panel.
 */
#include "view/cardupgrade/UpgradePage.h"

#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "view/cards/CardInfo.h"

namespace brisko {

Long UpgradePage::idOf(const Shared<CardData>& card) {
    return card ? card->cardEntityClientInfo->id : Long();
}

// cardInfoNew is null in this class, so the page has to create its panel before the first call.
void UpgradePage::openInfo(const Shared<CardData>& card, const Callback<>& chooseAnother) {
    const auto change = [this, chooseAnother] {
        // The panel closes first, so that it does not stay open over the picker.
        cardInfoNew->hide();
        chooseAnother();
    };
    cardInfoNew->show(card, CardInfo::FREE);
    cardInfoNew->showRandomFun(tr("CardInfo.change"), tr("CardInfo.detail"), {this, change},
                               {this, [id = idOf(card)] { CG_CARD_DETAIL(id); }});
    cardInfoNew->setVisible(true);
}

} // namespace brisko
