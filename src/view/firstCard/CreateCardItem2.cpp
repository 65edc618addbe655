/*
 * Puts a card's picture in one of five slots, at once through updateCardItem or in a half-second
 * glide through moveCardItem.
 */
#include "view/firstCard/CreateCardItem2.h"

#include "components/Theme.h"
#include "model/records/CardRecords.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"

#include <array>

namespace brisko {
namespace {

struct Slot {
    double x;
    double y;
    double scale;
};

// Follows the same order as SLOT_OFFSETS in CardCreateState2.cpp, so the two change together. Each
// step away from the middle lowers the card by 50 and takes 0.2 off its scale.
constexpr std::array<Slot, CreateCardItem2::SLOT_COUNT> SLOTS{
    {{4, 340, 0.6}, {428, 340, 0.6}, {74, 290, 0.8}, {292, 290, 0.8}, {148, 240, 1}}};
constexpr double TURN_SECONDS = 0.5;

} // namespace

void CreateCardItem2::createChildren() {
    background = add(Theme::picture(), {.name = "background"});
}

void CreateCardItem2::update(const CardEntitySimpleClientInfo& card) {
    background->setSource(ResourcePath::getBigLoginCard(card.smallIconId));
}

void CreateCardItem2::updateCardItem(int slot) {
    // at throws for a slot outside 0 to 4; a negative one becomes a huge index and throws as well.
    const auto [x, y, scale] = SLOTS.at(std::size_t(slot));
    background->move(x, y);
    background->setScale(scale);
}

void CreateCardItem2::moveCardItem(int slot) {
    const auto [x, y, scale] = SLOTS.at(std::size_t(slot));
    Tween::to(background, TURN_SECONDS, {.x = x, .y = y, .scale = scale});
}

} // namespace brisko
