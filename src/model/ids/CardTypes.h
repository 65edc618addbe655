#pragma once

#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

/// What a card is.
struct CardKind {
    static constexpr int HERO = 1;
    static constexpr int EQUIPMENT = 2;
};

/// The bits of a card's `status`.
struct CardStatus {
    static constexpr int IN_LINEUP = 2;
    static constexpr int EQUIPPED = 4;
    static constexpr int FALLEN = 8;
};

/// How rare a card is.
struct QualityType {
    // clang-format off
    BRISKO_NAMED_IDS(QualityType,
        QUALITY_COMMON = 1,
        QUALITY_UNCOMMON = 2,
        QUALITY_RARE = 3,
        QUALITY_EPIC = 4,
        QUALITY_LEGENDARY = 5);
    // clang-format on

    /// The display name, which also names the frame picture; empty for quality 0.
    static QString getString(int quality);
    /// 0xRRGGBB; black for an unknown quality.
    static unsigned getColor(int quality);
};

/// A hero's faction.
struct CountryType {
    // clang-format off
    BRISKO_NAMED_IDS(CountryType,
        COUNTRY_WEI = 1,
        COUNTRY_SHU = 2,
        COUNTRY_WU = 3,
        COUNTRY_QUN = 4);
    // clang-format on

    /// The display name, which also names the faction's picture.
    static QString getString(int country);
};

/// The slot in which an equipment card is worn.
struct EquipType {
    // clang-format off
    BRISKO_NAMED_IDS(EquipType,
        WEAPON = 1,
        ARMOR = 2,
        HORSE = 3);
    // clang-format on

    /// The display name, which also names the kind's picture.
    static QString getString(int kind);
};

/// A hero's attribute.
struct AttributeType {
    // clang-format off
    BRISKO_NAMED_IDS(AttributeType,
        ATTRIBUTE_TIAN = 1,
        ATTRIBUTE_DI = 2,
        ATTRIBUTE_REN = 3);
    // clang-format on

    /// The display name, which also names the attribute's picture.
    static QString getString(int attribute);
};

/// The tabs of the card catalogue.
struct CardIdentifyType {
    // clang-format off
    BRISKO_NAMED_IDS(CardIdentifyType,
        CARD_HERO = 1,
        CARD_OTHERS = 2);
    // clang-format on

    static QString getString(int tab);
};

} // namespace brisko
