#pragma once

#include "model/records/RecordsFwd.h"

#include <QString>
#include <array>
#include <optional>
#include <variant>

namespace brisko {

/// What a result pop-up shows.
struct BattleSummary {
    using Drop = std::variant<std::monostate, Shared<CardEntityClientInfo>, Shared<BagItemInfo>>;

    bool isWin = false;
    QString description;
    double xp = 0;
    double money = 0;
    int sourceType = 0; ///< a `BattleSource`
    bool isBoss = false;
    QString targetUserId; ///< in hexadecimal
    int pieceId = 0;
    Drop dropinfo;

    bool hasDrop() const { return !std::holds_alternative<std::monostate>(dropinfo); }
};

/// One unit in the comparison of the lineups. The default is a blank row.
struct ReportRow {
    bool isWin = false;
    QString name;
    int photo = 0;
    int attack = 0;
    int defence = 0;
    int hp = 0;
    bool isDead = false;
};

struct SideInfo {
    static constexpr std::size_t SLOTS = 9;
    static constexpr int NO_PHOTO = -1;

    QString name;
    int attack = 0;
    int defence = 0;
    int curHP = 0;
    int maxHP = 0;
    /// By slot; the first is the side's leader.
    std::array<int, SLOTS> photo{NO_PHOTO, NO_PHOTO, NO_PHOTO, NO_PHOTO, NO_PHOTO,
                                 NO_PHOTO, NO_PHOTO, NO_PHOTO, NO_PHOTO};
    std::array<int, SLOTS> HP{};
};

/// A unit that the boss's step changes. Losses are negative, here and in `BattleAction`.
struct PetTarget {
    /// Whether it is one of the player's own.
    bool isMyTurn = false;
    int index = 0;
    int damage = 0;
    int skill = 0;

    bool operator==(const PetTarget&) const = default;
};

/// One step of a boss round.
struct BattleAction {
    bool isMyTurn = false;
    int skillBoss = 0;

    // Of the player's steps.
    int petIndex = 0;
    int skillSelf = 0;
    int bossDamage = 0;
    /// False when the unit acts on its own side, and so stays where it is.
    bool needMove = false;

    // Of the boss's steps.
    std::vector<PetTarget> pets;

    bool operator==(const BattleAction&) const = default;
};

using BattleRounds = std::vector<std::vector<BattleAction>>;

/// What a playback view shows.
struct BattleRecord {
    static constexpr int WITHOUT_DROP = 1;
    static constexpr int WITH_DROP = 2;

    SideInfo selfInfo;
    SideInfo enemyInfo;
    /// The number of the pop-up that opens at the end.
    int result = WITHOUT_DROP;
    std::optional<BattleRounds> round;
};

} // namespace brisko
