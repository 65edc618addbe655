#pragma once

#include "model/records/FieldTypes.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// A card's growth, drawn as `maxGrowth` stars of which `growth` are lit.
struct GrowthInfoData {
    S32 growth = 0;
    S32 maxGrowth = 0;
};

/// A card in full, as every card picture and sheet shows it.
struct CardEntityClientInfo {
    Long id;
    S16 type; ///< 1 hero, 2 equipment
    Str name;
    Str description;
    Str largeIcon;
    S16 quality;
    S32 currentExp = 0;
    S32 levelExp = 0; ///< what the current level needs
    S32 level = 0;
    Str skillInfo;
    S16 heroAttribute;
    S16 heroCountry;
    S32 attack = 0;
    S32 armor = 0;
    S32 health = 0;
    S32 additionalValue = 0; ///< an equipment card's bonus
    Str additionalPropertyName;
    Str equipmentTypeName;
    S16 additionalPropertyType;
    S16 equipmentType;
    S32 resurrectNeedTime = 0; ///< milliseconds
    S32 sacrificeType = 0;     ///< the feeding kind; 0 for none
};

/// A row of a card list.
struct CardEntitySimpleClientInfo {
    Long id;
    Str smallIconId;
    S16 quality;
    S32 level = 0;
    S16 status; ///< bits: 2 in the lineup, 4 equipped, 8 fallen
    Str name;
    S16 cardType;
    S32 cardModelId = 0;
    S32 resurrectNeedTime = 0; ///< milliseconds
};

/// An assist card for the skill re-roll: a card row and three more fields.
struct CardEntityBaptizeClientInfo {
    Long id;
    Str smallIconId;
    S16 quality;
    S32 level = 0;
    S16 status;
    Str name;
    S16 cardType;
    S32 cardModelId = 0;
    S32 resurrectNeedTime = 0;
    S32 cardKind = 0; ///< 0 re-rolls the skill, any other value raises its level
    S32 cardCount = 0;
    Str skillName;
};

/// A material card for growth: a card row and three more fields.
struct CardEntityKindClientInfo {
    Long id;
    Str smallIconId;
    S16 quality;
    S32 level = 0;
    S16 status;
    Str name;
    S16 cardType;
    S32 cardModelId = 0;
    S32 resurrectNeedTime = 0;
    S32 cardKind = 0; ///< 1 first-class, any other value second-class
    S32 cardCount = 0;
    Str cardDesc;
};

/// The figures that the evolution screen compares.
struct HeroCardAttrData {
    S32 originalAttack = 0;
    S32 originalArmor = 0;
    S32 originalHealth = 0;
    S32 attackGrowthValue = 0;
    S32 armorGrowthValue = 0;
    S32 healthGrowthValue = 0;
};

/// A card won as a reward. Equipment has its bonus in the figure that it raises.
struct CardRewardInfoData {
    S16 type;
    Str name;
    Str description;
    Str largeIcon;
    S16 quality;
    S32 level = 0;
    S16 heroAttribute;
    S16 heroCountry;
    S32 originalHealth = 0;
    S32 attack = 0;
    S32 armor = 0;
    Str skillInfo;
    S16 equipmentType;
};

/// An entry of the card catalogue.
struct CardIdentifyClientInfo {
    S32 identifyId = 0;
    S32 cardType = 0;
    S32 cardModelId = 0;
    Str smallIconId;
    S16 quality;
    Str name;
    S32 had = 0; ///< 0 when the player has never owned the card
};

/// The detail sheet of one card.
struct CardDetail {
    Long id;
    S16 type;
    Str name;
    Str description;
    Str largeIcon;
    Str smallIconId;
    S16 quality;
    S32 evolutionTimes = 0;
    S32 maxEvolutionTimes = 0;
    S32 composeState = 0;
    S32 currentExp = 0;
    S32 levelExp = 0;
    S32 level = 0;
    S32 maxLevel = 0;
    S32 breakLevel = 0;
    S32 maxBreakLevel = 0;
    S32 sacrificeType = 0;
    Str sacrificeInfo;
    Str skillName;
    Str skillInfo;
    S16 heroAttribute;
    S16 heroCountry;
    S32 attack = 0;
    S32 armor = 0;
    S32 health = 0;
    S32 attackGrowth = 0;
    S32 armorGrowth = 0;
    S32 healthGrowth = 0;
    S32 additionalValue = 0;
    Str additionalPropertyName;
    Str equipmentTypeName;
    S16 additionalPropertyType;
    S16 equipmentType;
    S32 resurrectNeedTime = 0;
};

/// The template of a hero.
struct HeroCard {
    S32 id = 0;
    Str name;
    Str description;
    Str largeIconId;
    Str smallIconId;
    S16 quality;
    S16 attribute;
    S16 country;
    S32 originalAttack = 0;
    S32 originalArmor = 0;
    S32 originalHealth = 0;
    S32 attackGrowthValue = 0;
    S32 armorGrowthValue = 0;
    S32 healthGrowthValue = 0;
    Str countryName;
    Str attributeName;
};

/// The template of an equipment card.
struct EquipmentCard {
    S32 id = 0;
    Str name;
    Str description;
    Str largeIconId;
    Str smallIconId;
    S16 additionalPropertyType;
    S16 equipmentType;
    S32 originalAdditionalValue = 0;
    S32 growthValue = 0;
    Str additionalPropertyName;
    Str equipmentTypeName;
};

/// An owned hero, as the server keeps it.
struct HeroCardEntity {
    Long id;
    Long userId;
    S32 cardModelId = 0;
    S32 currentExp = 0;
    S32 level = 0;
    S16 status;
    S32 levelExp = 0;
    S32 skillId = 0;
    S32 attack = 0;
    S32 armor = 0;
    S32 health = 0;
};

/// An owned equipment card, as the server keeps it.
struct EquipmentCardEntity {
    Long id;
    Long userId;
    S32 cardModelId = 0;
    S32 currentExp = 0;
    S32 level = 0;
    S16 status;
    S32 levelExp = 0;
    S32 additionalValue = 0;
};

/// The filter and sort settings of the card list, with their labels.
struct SelectPolicyClientInfo {
    Long userId;
    List<Str> cardTypeString; ///< hero, weapon, armour, horse
    List<Str> cardQualityString;
    List<Str> sortPolicyString;
    List<S8> typeSelected; ///< non-zero where the filter is on
    List<S8> qualitySelected;
    S16 sortPolicy;
};

} // namespace brisko
