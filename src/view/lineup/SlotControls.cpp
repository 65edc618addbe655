/*
 * Draws one slot record into controls that the caller owns, showing either the hero or the empty
 * place by whether the record has a hero id.
 */
#include "view/lineup/SlotControls.h"

#include "components/cards/CardPic.h"
#include "components/lists/PetListFace.h"
#include "framework/ui/containers/DataGroup.h"
#include "model/cards/CardHelper.h"
#include "model/records/LineupRecords.h"

namespace brisko {

void drawSlot(const SlotControls& controls, const HeroSlotClientInfo& slot, const Shared<GrowthInfoData>& growth) {
    controls.strip.markSlot(slot.index);
    controls.emptyHero.setVisible(slot.heroId.isNone());
    controls.hero.setVisible(!slot.heroId.isNone());
    // An empty slot has no card to build, so the hidden face is left as it was.
    if (controls.hero.visible())
        controls.face.show(CardHelper::wrap(CardHelper::heroSlot2cardentity(slot), growth));
    controls.equipment.setItems(slot.equipments);
}

} // namespace brisko
