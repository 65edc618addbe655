#pragma once

#include "model/ids/BattleTypes.h"
#include "sandbox/npcs.h"

// Battle reports for every feature that has a fight:
//
//     playBattle(call, {.type = BattleType::MULTI, .source = BattleSource::ARENA,
//                       .enemy = fleet(call, "黑潮", 12, {1016, 1014, 1107}), .won = true, .gold = 500});

namespace brisko::sandbox {

struct Fighter {
    QString name;
    /// A card's id.
    int picture = 0;
    int attack = 0;
    int armor = 0;
    int health = 0;
    int skillId = 0;
};

/// One side of a battle. Its first fighter is its leader, or the boss.
struct Fleet {
    QString name;
    int level = 1;
    std::vector<Fighter> fighters;
};

/// Up to nine cards of the card table, grown to `level`.
Fleet fleet(Call& call, const QString& name, int level, const std::vector<int>& cardIds);
Fleet fleetOf(Call& call, const Npc& player);
/// One card, under its own name.
Fleet bossFleet(Call& call, int cardId, int level);
/// The player's lineup, with its equipment.
Fleet ownFleet(Call& call);
/// Whether the player's lineup is at least as strong. A boss counts double, so that the last ones beat a newcomer.
bool outguns(Call& call, const Fleet& enemy);

/// What a battle drops: a card of the card table, or a treasure or one of its pieces.
struct Drop {
    int cardId = 0;
    QString itemName;
    QString itemPicture;
    QString itemDescription;
};

struct Battle {
    int type = BattleType::SINGLE;
    int source = BattleSource::PLAIN;
    Fleet enemy;
    bool won = true;
    int exp = 0;
    int gold = 0;
    Drop drop;
    /// Empty for a line that names the enemy and the outcome.
    QString description;
    /// What Fight again sends back.
    Long opponentId;
    int pieceId = 0;
    /// What a boss that is not beaten loses; 0 for half of its health.
    int bossDamage = 0;
};

/// The report's text, with rounds that lead to the outcome if its type has any. It only tells of the experience, the
/// gold and the drop: granting them is the caller's business.
QString battleReport(Call& call, const Battle& battle);
/// Sends the report in the message that the client plays at once.
void playBattle(Call& call, const Battle& battle);

} // namespace brisko::sandbox
