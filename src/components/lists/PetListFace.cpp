/*
 * Turns the icon names of a GC_LINEUP_SMALL_ICONS notice into a row of square slots inside a
 * sideways scroller. The notice reaches showSlots, which fills the list, settles the layout and
 * then corrects the mark and the arrows. Arrow taps only move the scroller's position, and its
 * arrival events switch the arrows. One mark picture is shared by the slots, and its index is kept
 * apart from the rows, so a slot can be marked before it exists.
 */
#include "components/lists/PetListFace.h"

#include "components/Theme.h"
#include "components/lists/ImageButtonItemRender.h"
#include "components/lists/QuibScroller.h"
#include "model/ApplicationCMD.h"
#include "services/ResourcePath.h"

#include <algorithm>

namespace brisko {
namespace {

constexpr double SLOT_SIZE = 90;

} // namespace

void PetListFace::createChildren() {
    setActualSize(SIZE.width(), SIZE.height());
    add(Theme::picture("Art('gameAssets/panel/main/petStrip.png')"));
    left = add(Theme::arrowButton(Theme::Arrow::Left, {this, [this] { scrollBy(-arrowStep_); }}),
               {.name = "left", .frame = {6, 23}});
    right = add(Theme::arrowButton(Theme::Arrow::Right, {this, [this] { scrollBy(arrowStep_); }}),
                {.name = "right", .frame = {570, 23}});
    petScroller = add<QuibScroller>({.name = "petScroller", .frame = {78, 10, 484, SLOT_SIZE}});
    petList = petScroller->add(Theme::strip(), {.name = "petList"})
                  ->rows<ImageButtonItemRender>()
                  ->onRender(this, &PetListFace::drawSlot);

    petScroller->setBarVisible(false);
    // The extra ARRIVEDRIGHT listener below is registered after updateArrows because the two
    // disagree near the end: with a list 900 wide, position 410 counts as arrived, yet 410 < 900 -
    // 484 = 416 would leave the right arrow enabled.
    for (const auto arrival : {QuibScroller::ARRIVEDLEFT, QuibScroller::ARRIVEDMIDDLE, QuibScroller::ARRIVEDRIGHT})
        petScroller->addEventListener(arrival, this, &PetListFace::updateArrows);
    // The scroller reports the end a few pixels early.
    petScroller->addEventListener(QuibScroller::ARRIVEDRIGHT, this, [this] { right->setEnabled(false); });
    petList->addEventListener(MouseEvent::CLICK, this, &PetListFace::onListTapped);
    // Comes last because a notice leads to showSlots, which needs petList and petScroller.
    mediator_.initialized(this);
}

void PetListFace::updateDisplayList() {
    Group::updateDisplayList();
    updateArrows();
}

BusInterests PetListFace::listResponderinterests() const {
    return {ApplicationCMD::GC_LINEUP_SMALL_ICONS};
}

void PetListFace::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_LINEUP_SMALL_ICONS, this, &PetListFace::showSlots);
}

void PetListFace::showSlots(const std::vector<QString>& icons) {
    petList->setItems(icons);
    // Rows and widths must be settled before placeMark looks up a row and updateArrows compares
    // sizes.
    petList->validateNow();
    petScroller->validateNow();
    placeMark();
    updateArrows();
}

void PetListFace::drawSlot(ImageButtonItemRender& slot) {
    const auto icon = slot.data().as<QString>();
    slot.setActualSize(SLOT_SIZE, SLOT_SIZE);
    slot.setImageUri(icon.isEmpty() ? "Art('cardAssets/array/空白装备.png')" : ResourcePath::getSmallCard(icon));
    dressSlot(slot);
}

void PetListFace::dressSlot(ImageButtonItemRender& slot) {
    slot.setCustomName("武将栏");
}

void PetListFace::markSlot(int index) {
    if (!mark)
        mark = Theme::picture("Art('cardAssets/array/chosen.png')");
    // The |= keeps a move that is still waiting for its row when the same index is marked again.
    markMoved_ |= std::exchange(markedSlot_, index) != index;
    placeMark();
}

void PetListFace::placeMark() {
    if (!mark)
        return;
    auto* slot = petList->rowAt<ImageButtonItemRender>(markedSlot_);
    // markMoved_ stays set here, so the scroll happens once the row turns up.
    if (!slot)
        return mark->removeFromParent();
    slot->addChild(mark);
    if (std::exchange(markMoved_, false)) {
        // Scrolls no further than needed to show the whole slot: for a slot at x = 600, position 0
        // becomes 600 + 90 - 484 = 206, position 700 becomes 600, and 300 stays.
        petScroller->setHorizontalScrollPosition(std::clamp(petScroller->horizontalScrollPosition(),
                                                            slot->x() + SLOT_SIZE - petScroller->width(), slot->x()));
    }
}

void PetListFace::onListTapped(MouseEvent& event) {
    if (const int slot = petList->getChildIndex(event.target()); slot >= 0)
        dispatchEvent(ClickPetListEvent(ClickPetListEvent::CLICK_PET_LIST, slot));
}

void PetListFace::scrollBy(double distance) {
    petScroller->setHorizontalScrollPosition(petScroller->horizontalScrollPosition() + distance);
}

void PetListFace::updateArrows() {
    const double position = petScroller->horizontalScrollPosition();
    left->setEnabled(position > 0);
    // A list narrower than the scroller gives a negative limit, so both arrows are off at position
    // 0.
    right->setEnabled(position < petList->width() - petScroller->width());
}

} // namespace brisko
