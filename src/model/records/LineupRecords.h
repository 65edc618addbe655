#pragma once

#include "model/records/FieldTypes.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// An equipment place of a hero in the lineup.
struct EquipmentSlotClientInfoData {
    S16 type; ///< an `EquipType`
    Str name;
    Long equipmentId; ///< 0 for an empty place
    Str smallIcon;
};

/// A slot of the lineup, as the lineup screens show it.
struct HeroSlotClientInfo {
    Long heroId; ///< 0 for an empty slot
    S32 index = 0;
    Str heroLargeIconId;
    Str heroName;
    Str heroDescription;
    S16 heroQuality;
    S16 heroAttribute;
    S16 heroCountry;
    S32 heroCurrentExp = 0;
    S32 heroLevelExp = 0;
    S32 heroLevel = 0;
    Str skillInfo;
    S16 heroStatus; ///< bit 8: fallen
    S32 attack = 0;
    S32 armor = 0;
    S32 health = 0;
    S32 resurrectNeedTime = 0; ///< milliseconds
    List<EquipmentSlotClientInfoData> equipments;
};

/// A slot of the lineup in compact form.
struct HeroSlot {
    Long heroId;
    Long weapon;
    Long clothes;
    Long ride;
    S32 attack = 0;
    S32 armor = 0;
    S32 health = 0;
};

/// A companion figure. No message carries it.
struct PetInfo {
    Long uuid;
    Str name;
    Str desc;
    S32 level = 0;
    Long exp;
    S32 soldierAmount = 0;
    S32 photo = 0;
    S32 type = 0;
    S32 head = 0;
    S32 avatar = 0;
    S32 hair = 0;
    S32 feature = 0;
    S32 cap = 0;
    S32 leadership = 0;
    S32 might = 0;
    S32 intellect = 0;
};

} // namespace brisko
