#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

class CardPic;
class Component;
class DataGroup;
class PetListFace;

/// What shows one lineup slot, on the player's own lineup screen and on the viewer of another player's lineup.
struct SlotControls {
    PetListFace& strip;
    /// Shown when the slot has no hero.
    Component& emptyHero;
    /// Shown when it has one: the hero's face, or the group that holds it.
    Component& hero;
    CardPic& face;
    DataGroup& equipment;
};

/// Marks the slot on the strip, and shows its hero's face, or the empty place, and the hero's equipment.
void drawSlot(const SlotControls& controls, const HeroSlotClientInfo& slot, const Shared<GrowthInfoData>& growth);

} // namespace brisko
