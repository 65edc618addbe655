/*
 * Shows one assist card and publishes it when tapped. update() stores the card it draws, so a
 * later tap sends the same card that the player sees.
 */
#include "view/cardupgrade/xilian/CardAssistItemRender.h"

#include "components/Theme.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"

namespace brisko {

void CardAssistItemRender::createChildren() {
    MaterialPlate::createChildren();
    skill = add(Theme::paragraph(), {.name = "skill", .frame = {220, 194, 236, 64}});
    addEventListener(MouseEvent::CLICK, this, &CardAssistItemRender::onTap);
}

void CardAssistItemRender::update(const Shared<CardData>& card) {
    cardData_ = card;
    const CardEntityClientInfo& info = *card->cardEntityClientInfo;
    showCard(info.name, info.quality, info.largeIcon, card->count);
    skill->setText(tr("CardUpgrade.skillName", card->skillName));
}

void CardAssistItemRender::onTap(MouseEvent& event) {
    // The tap ends here, so listeners on the entry's parents do not also take it as a click of
    // theirs.
    event.stopPropagation();
    EventBus::dispatch(ApplicationCMD::ASSIST_DATA, cardData_);
}

} // namespace brisko
