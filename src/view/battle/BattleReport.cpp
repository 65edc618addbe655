/*
 * Turns the JSON text of a battle report into plain records. The text is an array of three: a
 * header with the type and the two sides, a result object, and the rounds, whose presence marks a
 * boss battle. decode() takes it apart and hands each piece to its own reader. The readers rely on
 * Qt's JSON values, where a missing key or index gives an undefined value, so a gap ends as 0, an
 * empty string or false instead of an error.
 */
#include "view/battle/BattleReport.h"

#include "framework/utils/Numbers.h"
#include "model/ids/BattleTypes.h"
#include "model/ids/CardTypes.h"
#include "model/records/CardRecords.h"
#include "model/records/ShopRecords.h"
#include "net/BattleReportKeys.h"
#include "platform/io/Json.h"

#include <QVariant>

namespace brisko {
namespace {

namespace key = BattleReportKeys;

// Positions within a side's array. SideElements comes last and so equals their number, 6, which
// isSide() checks.
enum SideElement { Units, Name, Level, Attack, Defence, HitPoints, SideElements };

constexpr int FIRST_LEVEL_EXP = 100;

QString text(const QJsonValue& value) {
    return value.toVariant().toString();
}

// Figures may come as JSON numbers or as text, and both are accepted.
double number(const QJsonValue& value) {
    return value.isString() ? toNumber(value.toString()) : value.toVariant().toDouble();
}

int integer(const QJsonValue& value) {
    return toInt(number(value));
}

// Any array or object counts as true, as do a number other than 0 and any text that is not empty,
// so even the text "0" is true.
bool flag(const QJsonValue& value) {
    return value.isArray() || value.isObject() || value.toBool() || value.toDouble() != 0 ||
           !value.toString().isEmpty();
}

Shared<CardEntityClientInfo> readCard(const QJsonValue& drop) {
    using namespace key::drop;
    const int equipment = integer(drop[equipType]);
    // additionalValue repeats the figure that the equipment type stands for: a weapon with attack
    // 40 gets 40 in both attack and additionalValue. Types other than weapon and armour take
    // health.
    const QStringView bonus = equipment == EquipType::WEAPON ? attack : equipment == EquipType::ARMOR ? armor : health;
    return share(CardEntityClientInfo{
        .type = integer(drop[kind]),
        .name = text(drop[name]),
        .description = text(drop[description]),
        .largeIcon = text(drop[picture]),
        .quality = integer(drop[quality]),
        .levelExp = FIRST_LEVEL_EXP,
        .level = 1,
        .skillInfo = text(drop[skillInfo]),
        .heroAttribute = integer(drop[attribute]),
        .heroCountry = integer(drop[country]),
        .attack = integer(drop[attack]),
        .armor = integer(drop[armor]),
        .health = integer(drop[health]),
        .additionalValue = integer(drop[bonus]),
        .additionalPropertyType = equipment,
        .equipmentType = equipment,
    });
}

// A kind that is not listed leaves the variant at its first alternative, for which hasDrop() is
// false.
BattleSummary::Drop readDrop(const QJsonValue& drop) {
    using namespace key::drop;
    switch (integer(drop[kind])) {
    case DropKind::HERO:
    case DropKind::EQUIPMENT: return readCard(drop);
    case DropKind::ITEM:
        return share(BagItemInfo{
            .itemName = text(drop[name]), .itemDesc = text(drop[description]), .bigItemIcon = text(drop[picture])});
    default: return {};
    }
}

BattleSummary readSummary(const QJsonValue& result, bool isBoss) {
    using namespace key::result;
    return {
        .isWin = flag(result[won]),
        .description = text(result[description]),
        .xp = number(result[xp]),
        .money = number(result[money]),
        .sourceType = integer(result[source]),
        .isBoss = isBoss,
        .targetUserId = text(result[opponentId]),
        .pieceId = integer(result[pieceId]),
        .dropinfo = readDrop(result[drops][0]),
    };
}

ReportRow readRow(const QJsonValue& unit) {
    using namespace key::unit;
    // A unit without hit points becomes a blank row instead of being dropped, so the rows after it
    // keep their places.
    if (integer(unit[hp]) <= 0)
        return {};
    return {
        .isWin = flag(unit[won]),
        .name = text(unit[name]),
        .photo = integer(unit[photo]),
        .attack = integer(unit[attack]),
        .defence = integer(unit[defence]),
        .hp = integer(unit[hp]),
        .isDead = !flag(unit[survived]),
    };
}

BattleReport::Lineup readLineup(const QJsonValue& side) {
    BattleReport::Lineup lineup{.level = integer(side[Level])};
    for (const QJsonValue& unit : side[Units].toArray())
        lineup.rows.push_back(share(readRow(unit)));
    return lineup;
}

SideInfo readSide(const QJsonValue& side) {
    // The one figure for hit points serves as both current and maximum, so a bar filled from it
    // starts full.
    SideInfo info{
        .name = text(side[Name]),
        .attack = integer(side[Attack]),
        .defence = integer(side[Defence]),
        .curHP = integer(side[HitPoints]),
        .maxHP = integer(side[HitPoints]),
    };
    for (const QJsonValue& unit : side[Units].toArray()) {
        // The cast turns a negative slot into a huge number, so this one comparison turns away
        // both -1 and 9.
        if (const auto slot = static_cast<std::size_t>(integer(unit[key::unit::slot])); slot < SideInfo::SLOTS) {
            info.photo[slot] = integer(unit[key::unit::photo]);
            info.HP[slot] = integer(unit[key::unit::hp]);
        }
    }
    return info;
}

PetTarget readEntry(const QJsonValue& entry) {
    using namespace key::entry;
    // Without a direction the sign is 0 and the entry changes no hit points. An amount of 120
    // becomes -120 when marked LOSS, and stays 120 with any other direction.
    const double sign = entry[direction].isUndefined() ? 0 : integer(entry[direction]) == LOSS ? -1 : 1;
    return {
        .isMyTurn = integer(entry[side]) == OWN_SIDE,
        .index = integer(entry[slot]),
        .damage = toInt(sign * number(entry[amount])),
        .skill = integer(entry[skill]),
    };
}

// A player's step uses only the first target, whose skill and change land in skillBoss and
// bossDamage. A boss's step keeps every target, since it can hit several heads at once.
BattleAction readAction(const PetTarget& actor, const QJsonValue& targets) {
    if (actor.isMyTurn) {
        const PetTarget target = readEntry(targets[0]);
        return {
            .isMyTurn = true,
            .skillBoss = target.skill,
            .petIndex = actor.index,
            .skillSelf = actor.skill,
            .bossDamage = target.damage,
            .needMove = !target.isMyTurn,
        };
    }
    BattleAction step{.skillBoss = actor.skill};
    for (const QJsonValue& target : targets.toArray())
        step.pets.push_back(readEntry(target));
    return step;
}

BattleRounds readRounds(const QJsonArray& rounds) {
    BattleRounds read;
    for (const QJsonValue& round : rounds) {
        // The round is added before its actions are read, so one with no readable action still
        // counts as a round.
        std::vector<BattleAction>& steps = read.emplace_back();
        for (const QJsonValue& action : round.toArray()) {
            if (const QJsonValue actor = action[0][0]; actor.isObject())
                steps.push_back(readAction(readEntry(actor), action[1]));
        }
    }
    return read;
}

bool isSide(const QJsonValue& side) {
    return side.toArray().size() >= SideElements && side[Units].isArray();
}

std::optional<int> playableType(const QJsonValue& header, bool hasRounds) {
    // The default of -1 keeps a missing type apart from a genuine 0. Unlike integer(), toInt()
    // does not convert text.
    const int type = header[0].toInt(-1);
    const bool known = type >= BattleType::SINGLE && type <= BattleType::BOSS_SINGLE_2;
    if (known && isSide(header[1]) && isSide(header[2]) && (hasRounds || !BattleType::hasRounds(type)))
        return type;
    return std::nullopt;
}

} // namespace

BattleReport BattleReport::decode(const QString& text) {
    const QJsonValue json = Json::parse(text);
    const QJsonValue header = json[0];
    const QJsonValue result = json[1];
    const QJsonValue rounds = json[2];
    // With no result object both type and summary stay empty, so a report that has a type also has
    // a summary.
    if (!result.isObject())
        return {};

    BattleReport report{
        .type = playableType(header, rounds.isArray()),
        .summary = readSummary(result, rounds.isArray()),
        .record = {.selfInfo = readSide(header[1]), .enemyInfo = readSide(header[2])},
        .own = readLineup(header[1]),
        .enemy = readLineup(header[2]),
    };
    if (report.summary->hasDrop())
        report.record.result = BattleRecord::WITH_DROP;
    if (rounds.isArray())
        report.record.round = readRounds(rounds.toArray());
    return report;
}

} // namespace brisko
