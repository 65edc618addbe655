/*
 * Offers up to five cards in a row, lights the chosen one and sends its model id on confirmation.
 * The offer is a static list that has to be filled before the overlay is completed, because
 * visibility and the first choice are decided then. Each tap comes back through choose, which
 * refreshes the whole row.
 */
#include "view/firstCard/CardCreateState.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "platform/time/Clock.h"
#include "view/firstCard/CreateCardItem.h"

namespace brisko {

void CardCreateState::createChildren() {
    add(Theme::screenBackground(Theme::Scene::NightHarbour));
    add(Theme::panel(Theme::Panel::Navy), {.frame = {0, 290, 640, 360}});
    add(Theme::ribbon(), {.frame = {120, 266}});
    add(Theme::label(tr("FirstCard.title"), Theme::title), {.frame = {120, 276, 400}});
    createCard = add<Group>({.name = "createCard", .frame = {0, 370}});
    // Five items of 90 with four gaps of 30 take 570 of the 640, which leaves 35 on each side.
    cardGroup = createCard->add<HGroup>({.name = "cardGroup", .frame = {0, 0, 640}}, 30, HAlign::Center);
    for (CreateCardItem*& item : items)
        item = cardGroup->add<CreateCardItem>();
    confirmButton =
        createCard->add(Theme::button(tr("FirstCard.confirm"), {this, &CardCreateState::confirm}, Theme::Tint::Brass),
                        {.name = "confirmButton", .frame = {220, 168}});
}

void CardCreateState::creationCompleteHandler() {
    setVisible(cardEntitySimpleClientInfo.has_value());
    if (!cardEntitySimpleClientInfo || cardEntitySimpleClientInfo->empty())
        return;
    for (CreateCardItem* item : items)
        item->setFun({this, &CardCreateState::choose});
    // The clock stands in for a random number: 1003 % 5 starts with item 3.
    choose(*items[std::size_t(Clock::now()) % items.size()]);
}

void CardCreateState::choose(CreateCardItem& chosen) {
    const List<CardEntitySimpleClientInfo>& cards = *cardEntitySimpleClientInfo;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setData(i < cards.size() ? cards[i] : nullptr);
        // Needed besides setData, which returns before dimming when a slot has no card.
        items[i]->setAlphaOff();
    }
    chosen_ = &chosen;
    // Has to follow the loop, which dims the tapped item along with the rest.
    chosen.setAlphaOn();
}

void CardCreateState::confirm() {
    if (chosen_ && chosen_->cardInfo())
        CardCGMessage::CG_PICK_INIT_RECOMMEND_CARD(chosen_->cardInfo()->cardModelId);
    setVisible(false);
}

} // namespace brisko
