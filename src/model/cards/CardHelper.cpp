/*
 * Converts the card records of different replies into the one shape, CardEntityClientInfo, and
 * wraps it as CardData together with growth stars and counts. Tower and card rewards share the
 * template fromReward, while draws, lineup slots and assist cards have conversions of their own.
 * The overloads of wrapAll that take growths go through pairUp, which picks the right toCardData
 * by record type and joins each card to the growth at the same index. Fields that a record does
 * not supply keep the defaults of the target struct.
 */
#include "model/cards/CardHelper.h"

#include "model/ids/CardTypes.h"
#include "model/records/AdventureRecords.h"
#include "model/records/CardRecords.h"
#include "model/records/LineupRecords.h"
#include "model/records/ShopRecords.h"

namespace brisko {
namespace {

// These cards carry no experience; any positive need draws their bar empty.
constexpr int drawnCardLevelExp = 1;
constexpr int rewardCardLevelExp = 100;

/// Equipment raises one figure, chosen by its kind.
int equipmentBonus(int equipmentType, int attack, int armor, int health) {
    // With attack 10, armor 20 and health 30, ARMOR gives 20 and HORSE gives 30. An unknown kind
    // gives 0, so the card shows no bonus instead of a wrong one.
    switch (equipmentType) {
    case EquipType::WEAPON: return attack;
    case EquipType::ARMOR: return armor;
    case EquipType::HORSE: return health;
    default: return 0;
    }
}

// Works for any reward record with these field names, which lets tower and card rewards share it.
// Any type other than HERO is treated as equipment, without a further check.
template <class Reward>
Shared<CardEntityClientInfo> fromReward(const Reward& reward) {
    auto card = std::make_shared<CardEntityClientInfo>();
    card->type = reward.type;
    card->name = reward.name;
    card->description = reward.description;
    card->largeIcon = reward.largeIcon;
    card->quality = reward.quality;
    card->level = reward.level;
    card->levelExp = rewardCardLevelExp;
    if (reward.type == CardKind::HERO) {
        card->skillInfo = reward.skillInfo;
        card->heroAttribute = reward.heroAttribute;
        card->heroCountry = reward.heroCountry;
        card->attack = reward.attack;
        card->armor = reward.armor;
        card->health = reward.originalHealth;
    } else {
        // The kind is stored twice: as the equipment's own type and as the property that
        // additionalValue belongs to, since the kind decides which figure is raised.
        card->equipmentType = reward.equipmentType;
        card->additionalPropertyType = reward.equipmentType;
        card->additionalValue =
            equipmentBonus(reward.equipmentType, reward.attack, reward.armor, reward.originalHealth);
    }
    return card;
}

// Keeps the flag for a card new to the player. The growth stays null until pairUp fills it in.
CardData toCardData(const GashaponResultInfo& result) {
    return {.cardEntityClientInfo = CardHelper::gashapon2cardentity(result), .newCard = result.newCard};
}

// Keeps the number of copies, which only tower rewards bring along; newCard stays 0.
CardData toCardData(const TowerCardRewardInfoData& reward) {
    return {.cardEntityClientInfo = fromReward(reward), .count = reward.count};
}

CardData toCardData(const CardRewardInfoData& reward) {
    return {.cardEntityClientInfo = fromReward(reward)};
}

// Pairs by index, all or nothing: 3 records with 2 growths give an empty list, since it would be
// unclear which card a growth belongs to. The records must not be null, as each is dereferenced,
// but a null growth is simply passed on.
template <class Record>
List<CardData> pairUp(const std::vector<Shared<Record>>& records, const List<GrowthInfoData>& growths) {
    List<CardData> cards;
    if (records.size() != growths.size())
        return cards;
    for (std::size_t i = 0; i < records.size(); ++i) {
        cards.push_back(share(toCardData(*records[i])));
        cards.back()->growthInfoData = growths[i];
    }
    return cards;
}

} // namespace

// Fills only what an assist record offers, so attack, armor, health and the experience fields keep
// their defaults. The skill name and the kind are not put here but in the CardData that wrapAll
// builds.
Shared<CardEntityClientInfo>
CardHelper::cardEntityBaptizeClientInfo2cardentity(const CardEntityBaptizeClientInfo& assist) {
    auto card = std::make_shared<CardEntityClientInfo>();
    card->id = assist.id;
    card->type = assist.cardType;
    card->name = assist.name;
    // The record's small icon goes into the field for the large one, so code that draws an assist
    // card from largeIcon gets the small picture.
    card->largeIcon = assist.smallIconId;
    card->quality = assist.quality;
    card->level = assist.level;
    card->resurrectNeedTime = assist.resurrectNeedTime;
    return card;
}

// Draw records use other names: defence becomes armor and hp becomes health. Skill, country and
// equipment type are copied whatever the kind, so read type before relying on them. The level is
// not set.
Shared<CardEntityClientInfo> CardHelper::gashapon2cardentity(const GashaponResultInfo& result) {
    auto card = std::make_shared<CardEntityClientInfo>();
    card->type = result.cardKind;
    card->name = result.cardName;
    card->description = result.cardDesc;
    card->largeIcon = result.bigItemIcon;
    card->quality = result.quality;
    card->levelExp = drawnCardLevelExp;
    card->skillInfo = result.skillInfo;
    card->heroAttribute = result.heroAttribute;
    card->heroCountry = result.country;
    card->equipmentType = result.equipmentType;
    card->additionalPropertyType = result.equipmentType;
    if (result.cardKind == CardKind::HERO) {
        card->attack = result.attack;
        card->armor = result.defence;
        card->health = result.hp;
    } else if (result.cardKind == CardKind::EQUIPMENT) {
        card->additionalValue = equipmentBonus(result.equipmentType, result.attack, result.defence, result.hp);
    }
    return card;
}

// Gives callers outside this file access to the template, which is local to it. The count is lost
// on this path; wrapAll keeps it.
Shared<CardEntityClientInfo> CardHelper::towerCardreward2cardentity(const TowerCardRewardInfoData& reward) {
    return fromReward(reward);
}

Shared<CardEntityClientInfo> CardHelper::cardreward2cardentity(const CardRewardInfoData& reward) {
    return fromReward(reward);
}

// The type is fixed to HERO because a slot record describes a hero. Unlike the reward cards, this
// one has real experience figures, so its bar can be partly filled. Designated initializers must
// follow the order in which the struct declares its fields.
Shared<CardEntityClientInfo> CardHelper::heroSlot2cardentity(const HeroSlotClientInfo& slot) {
    return share(CardEntityClientInfo{
        .type = CardKind::HERO,
        .name = slot.heroName,
        .description = slot.heroDescription,
        .largeIcon = slot.heroLargeIconId,
        .quality = slot.heroQuality,
        .currentExp = slot.heroCurrentExp,
        .levelExp = slot.heroLevelExp,
        .level = slot.heroLevel,
        .skillInfo = slot.skillInfo,
        .heroAttribute = slot.heroAttribute,
        .heroCountry = slot.heroCountry,
        .attack = slot.attack,
        .armor = slot.armor,
        .health = slot.health,
    });
}

// Takes both pointers by value and moves them in, so a caller can hand over its own without
// another reference count. A null growth is allowed and means no stars.
Shared<CardData> CardHelper::wrap(Shared<CardEntityClientInfo> card, Shared<GrowthInfoData> growth) {
    return share(CardData{.cardEntityClientInfo = std::move(card), .growthInfoData = std::move(growth)});
}

// Returns null if either list is empty, so callers must test the result. Further entries are
// ignored, and the lengths need not match: 1 card with 2 growths still gives a card.
Shared<CardData> CardHelper::wrapFirst(const List<CardEntityClientInfo>& cards, const List<GrowthInfoData>& growths) {
    return cards.empty() || growths.empty() ? nullptr : wrap(cards.front(), growths.front());
}

// Assist cards come without growths, so growthInfoData stays null. The result has one card per
// record in the same order, and the records must not be null.
List<CardData> CardHelper::wrapAll(const List<CardEntityBaptizeClientInfo>& assists) {
    List<CardData> cards;
    for (const auto& assist : assists) {
        cards.push_back(share(CardData{
            .cardEntityClientInfo = cardEntityBaptizeClientInfo2cardentity(*assist),
            .count = assist->cardCount,
            .status = assist->status,
            .cardModelId = assist->cardModelId,
            .cardKind = assist->cardKind,
            .skillName = assist->skillName,
        }));
    }
    return cards;
}

// The result can be empty although cards were drawn, namely when the growths differ in number.
List<CardData> CardHelper::wrapAll(const List<GashaponResultInfo>& results, const List<GrowthInfoData>& growths) {
    return pairUp(results, growths);
}

List<CardData> CardHelper::wrapAll(const List<TowerCardRewardInfoData>& rewards, const List<GrowthInfoData>& growths) {
    return pairUp(rewards, growths);
}

// Plain rewards have neither a count nor a new-card flag, so both remain 0 in the resulting cards.
List<CardData> CardHelper::wrapAll(const List<CardRewardInfoData>& rewards, const List<GrowthInfoData>& growths) {
    return pairUp(rewards, growths);
}

} // namespace brisko
