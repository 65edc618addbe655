/*
 * Draws the strip of the player's own slots from the notice that lists icons, slot limit and
 * statuses, keeping the statuses so that dressSlot can grey the fallen.
 */
#include "view/lineup/ArrayPetListFace.h"

#include "components/Theme.h"
#include "components/lists/ImageButtonItemRender.h"
#include "framework/utils/ColorUtil.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "view/lineup/ArrayLayer.h"

namespace brisko {
namespace {

constexpr double ARROW_STEP = 50;

} // namespace

ArrayPetListFace::ArrayPetListFace() : PetListFace(ARROW_STEP) {}

void ArrayPetListFace::createChildren() {
    PetListFace::createChildren();
    addslot = add(Theme::smallButton(tr("ArrayLayer.addslot"), [] { ArrayLayer::instance().addslot(); }),
                  {.name = "addslot", .frame = {500, -63}});
}

void ArrayPetListFace::handleResponder(const Notice& notice) {
    if (ArrayLayer::isCurrent())
        notice.on(ApplicationCMD::GC_LINEUP_SMALL_ICONS, this, &ArrayPetListFace::showOwnSlots);
}

void ArrayPetListFace::showOwnSlots(const std::vector<QString>& icons, int slotLimit,
                                    const std::vector<int>& statuses) {
    // Stored before showSlots, so that a slot dressed from here on is judged by this notice and
    // not by the previous one.
    statuses_ = statuses;
    showSlots(icons);
    // With a limit of 8, a list of 8 icons hides the button, while 7 icons leave it as it is.
    if (slotLimit == std::ssize(icons))
        addslot->setVisible(false);
}

void ArrayPetListFace::dressSlot(ImageButtonItemRender& slot) {
    const auto position = std::size_t(slot.index());
    // The size test comes first, so a slot without a status, such as position 5 among five
    // statuses, counts as not fallen.
    const bool fallen = position < statuses_.size() && statuses_[position] & CardStatus::FALLEN;
    ColorUtil::setGreyed(slot, fallen);
}

} // namespace brisko
