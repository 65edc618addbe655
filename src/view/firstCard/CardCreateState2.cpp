/*
 * Builds one picture per offered card and arranges them around centre_, the position of the middle
 * card. isShow builds the carousel and listens for swipes, turn shifts centre_ by one and slides
 * the cards, and confirm sends the middle card. items keeps the list's order, so the same wrapped
 * index finds both a picture and its record.
 */
#include "view/firstCard/CardCreateState2.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/CardRecords.h"
#include "net/CardMessages.h"
#include "platform/time/Clock.h"
#include "view/firstCard/CreateCardItem2.h"

namespace brisko {
namespace {

/// How far from the middle each slot's card is.
constexpr int SLOT_OFFSETS[CreateCardItem2::SLOT_COUNT] = {-2, 2, -1, 1, 0};

// The remainder of a negative position is negative in C++, so the length is added: with 5 cards, 7
// becomes 2 and -1 becomes 4. The length must not be zero.
std::size_t wrapped(int position, std::size_t length) {
    const int rest = position % int(length);
    return std::size_t(rest < 0 ? rest + int(length) : rest);
}

} // namespace

void CardCreateState2::createChildren() {
    add(Theme::screenBackground(Theme::Scene::NightHarbour));
    add(Theme::picture("Art('gameAssets/firstCard/stage.png')"));
    cardGroup = add<Group>({.name = "cardGroup"});
    confirmButton = add(Theme::button(tr("FirstCard.confirm"), {this, &CardCreateState2::confirm}, Theme::Tint::Brass),
                        {.name = "confirmButton", .frame = {186, 810, 260, 84}});
}

void CardCreateState2::isShow() {
    setVisible(cardEntitySimpleClientInfo.has_value());
    if (cardEntitySimpleClientInfo)
        buildCarousel();
    addEventListener(SwipeEvent::SWIPE, this, &CardCreateState2::turn);
}

Shared<CardEntitySimpleClientInfo> CardCreateState2::getIndexCard(int position) {
    const auto& cards = cardEntitySimpleClientInfo;
    return cards && !cards->empty() ? cards->at(wrapped(position, cards->size())) : nullptr;
}

void CardCreateState2::buildCarousel() {
    // Emptied together with the group, so that no pointer to a removed item is left behind.
    items.clear();
    cardGroup->removeAllChild();
    for (const auto& card : *cardEntitySimpleClientInfo)
        items.emplace_back(cardGroup->add<CreateCardItem2>())->update(*card);
    if (items.empty())
        return;
    centre_ = int(Clock::now() % std::ssize(items));
    arrange(&CreateCardItem2::updateCardItem);
}

/// Of fewer than five cards each takes its foremost slot; of more, the farthest are hidden.
void CardCreateState2::arrange(void (CreateCardItem2::*putInSlot)(int)) {
    for (CreateCardItem2* item : items)
        item->setVisible(false);
    for (int slot = 0; slot < CreateCardItem2::SLOT_COUNT; ++slot) {
        // With 3 cards and centre_ 0 the loop picks 1, 2, 2, 1, 0: card 1 is put far left and then
        // right, card 2 far right and then left, and card 0 in the middle.
        CreateCardItem2* item = items[wrapped(centre_ + SLOT_OFFSETS[slot], items.size())];
        item->setVisible(true);
        // Moving each card to the end puts it in front of the earlier ones, so the middle card
        // ends on top.
        cardGroup->setChildIndex(item, cardGroup->numChildren() - 1);
        (item->*putInSlot)(slot);
    }
}

void CardCreateState2::turn(const SwipeEvent& swipe) {
    if (swipe.offsetX == 0 || items.empty())
        return;
    // A swipe to the right brings the previous card to the middle. centre_ may leave the list's
    // range, as wrapped folds it back on use.
    centre_ += swipe.offsetX > 0 ? -1 : 1;
    arrange(&CreateCardItem2::moveCardItem);
}

void CardCreateState2::confirm(MouseEvent& tap) {
    tap.stopPropagation();
    setVisible(false);
    // Undoes the registration made by isShow, which adds it again at the next showing.
    removeEventListener(SwipeEvent::SWIPE, this, &CardCreateState2::turn);
    if (const auto card = getIndexCard(centre_))
        CardCGMessage::CG_PICK_INIT_RECOMMEND_CARD(card->cardModelId);
}

} // namespace brisko
