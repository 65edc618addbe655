// Battle reports. The caller decides who wins, and the rounds are made up to fit.

#include "sandbox/battle.h"

#include "framework/utils/Markup.h"
#include "net/BattleMessages.h"
#include "net/BattleReportKeys.h"
#include "platform/io/Json.h"
#include "sandbox/lineup.h"
#include "sandbox/player.h"
#include "sandbox/reward.h"

#include <numeric>

namespace brisko::sandbox {

namespace {

namespace key = BattleReportKeys;

// Also spreads the damage and decides in which round a fighter uses its skill, see roundsJson.
constexpr int roundCount = 3;
constexpr int ownSide = key::entry::OWN_SIDE;
constexpr int enemySide = 1;
/// The bag item that a staged boss drops.
constexpr int casket = 108;

// The member pointer picks the figure to add up; a side without fighters gives 0.
int total(const Fleet& side, int Fighter::*figure) {
    return std::accumulate(side.fighters.begin(), side.fighters.end(), 0,
                           [figure](int sum, const Fighter& fighter) { return sum + fighter.*figure; });
}

// Attack 300, armor 200 and health 1000 give 300 + 200 + 200 = 700.
int strength(const Fleet& side) {
    return total(side, &Fighter::attack) + total(side, &Fighter::armor) + total(side, &Fighter::health) / 5;
}

// A card with a skillModelId fights with that model's skill, and 0 means its own. The picture is
// the model id, which outguns relies on to find the card's row again.
Fighter fighterOf(Call& call, const Card& card, const Figures& figures) {
    const int skill = call.table("cards").row(card.skillModelId ? card.skillModelId : card.modelId).number("skillId");
    return {modelOf(call, card).text("name"), card.modelId, figures.attack, figures.armor, figures.health, skill};
}

QJsonObject object(std::initializer_list<std::pair<QStringView, QJsonValue>> members) {
    QJsonObject json;
    for (const auto& [name, value] : members)
        json.insert(name, value);
    return json;
}

/// The losers all fall, and of the winners every third.
QJsonArray sideJson(const Fleet& side, bool won) {
    using namespace key::unit;
    QJsonArray units;
    for (const Fighter& fighter : side.fighters) {
        // units.size() is still the slot about to be filled, so slots 2, 5 and 8 of the winners
        // fall. A winner who fights alone stands.
        const bool stands = won && units.size() % 3 != 2;
        units.append(object({{slot, units.size()},
                             {name, fighter.name},
                             {photo, fighter.picture},
                             {hp, fighter.health},
                             {attack, fighter.attack},
                             {defence, fighter.armor},
                             {survived, stands},
                             {key::unit::won, stands}}));
    }
    // These values have no names, so their order is part of the format.
    return {units,
            side.name,
            side.level,
            total(side, &Fighter::attack),
            total(side, &Fighter::armor),
            total(side, &Fighter::health)};
}

// A named item takes precedence over a card, and with neither the list is empty. This only
// describes the drop; it grants nothing.
QJsonArray dropsJson(Call& call, const Drop& drop) {
    using namespace key::drop;
    if (!drop.itemName.isEmpty()) {
        return {object({{kind, DropKind::ITEM},
                        {name, drop.itemName},
                        {description, drop.itemDescription},
                        {picture, drop.itemPicture}})};
    }
    if (drop.cardId == 0)
        return {};
    const Row& card = call.table("cards").row(drop.cardId);
    return {object({{kind, card.number("kind")},
                    {attribute, card.number("attribute")},
                    {equipType, card.number("equipType")},
                    {name, card.text("name")},
                    {description, card.text("description")},
                    {picture, card.text("id")},
                    {quality, card.number("quality")},
                    {country, card.number("country")},
                    {health, card.number("health")},
                    {attack, card.number("attack")},
                    {armor, card.number("armor")},
                    {skillInfo, card.text("skillInfo")}})};
}

// The gold and experience are only shown here. Paying them is up to whoever stages the battle, as
// offerBattle does.
QJsonObject resultJson(Call& call, const Battle& battle) {
    using namespace key::result;
    // The enemy's name is escaped before it enters the usual line. A description given by the
    // caller is passed on as it is, so any escaping must be done there.
    const QString usualLine = battle.won ? "你击败了%1，敌舰降旗投降！" : "你不敌%1。强化武将之后再来挑战吧！";
    return object({{source, battle.source},
                   {won, battle.won},
                   {description,
                    battle.description.isEmpty() ? usualLine.arg(escapeMarkup(battle.enemy.name)) : battle.description},
                   {money, battle.gold},
                   {xp, battle.exp},
                   {drops, dropsJson(call, battle.drop)},
                   {opponentId, battle.opponentId.toHex()},
                   {pieceId, battle.pieceId}});
}

// Describes one fighter's part in an action, where skill 0 stands for none. The sign of the change
// becomes a direction and the amount is sent unsigned: -250 is a LOSS of 250, and a gain has
// direction 0. Without a change both keys are left out.
QJsonObject entry(int side, int slot, int skill, int change = 0) {
    QJsonObject json = object({{key::entry::side, side}, {key::entry::slot, slot}, {key::entry::skill, skill}});
    if (change != 0) {
        json.insert(key::entry::direction, change < 0 ? key::entry::LOSS : 0);
        json.insert(key::entry::amount, std::abs(change));
    }
    return json;
}

// The result is a pair of lists, actors then targets, so even a single actor gets an array of its
// own.
QJsonArray action(const QJsonObject& actor, const QJsonArray& targets) {
    QJsonArray json;
    json.append(QJsonArray{actor});
    json.append(targets);
    return json;
}

/// Each round every fighter strikes, one with its skill, and the boss answers them all. The leader also heals once.
QJsonArray roundsJson(const Fleet& own, const Battle& battle) {
    // The enemy is fought as a single boss: its side's whole health is to be worn down, every
    // strike aims at slot 0, and the skill is the first fighter's. An enemy without fighters makes
    // at(0) throw.
    const int bossHealth = total(battle.enemy, &Fighter::health);
    const int bossSkill = battle.enemy.fighters.at(0).skillId;
    const int count = static_cast<int>(own.fighters.size());
    // A victory deals exactly the enemy's health. A defeat deals bossDamage if it is given,
    // otherwise half the health.
    int damageLeft = battle.won ? bossHealth : battle.bossDamage > 0 ? battle.bossDamage : bossHealth / 2;
    // The attack still to come over all rounds, by which the damage is shared out. The minimum of
    // 1 keeps the division valid for a side without attack.
    qint64 attackLeft = qint64(std::max(total(own, &Fighter::attack), 1)) * roundCount;

    QJsonArray rounds;
    for (int round = 0; round < roundCount; ++round) {
        const bool last = round == roundCount - 1;
        QJsonArray actions;
        QJsonArray victims;
        for (int slot = 0; const Fighter& fighter : own.fighters) {
            // Each strike takes its share of what is left, so rounding errors do not add up. With
            // damage 100 and one fighter of attack 7, the strikes are 100*7/21 = 33, 67*7/14 = 33
            // and 34*7/7 = 34, together exactly 100.
            const int damage = static_cast<int>(damageLeft * qint64(fighter.attack) / attackLeft);
            damageLeft -= damage;
            attackLeft = std::max<qint64>(attackLeft - fighter.attack, 1);
            // Slots 0, 3 and 6 use their skill in the first round, 1, 4 and 7 in the second, and
            // so on. A lone fighter uses it in every round.
            const int skill = slot % roundCount == round || count == 1 ? fighter.skillId : 0;
            actions.append(action(entry(ownSide, slot, skill), {entry(enemySide, 0, 0, -damage)}));
            // With health 1200, a defeat costs 400, 400 and 800, more than the fighter has even
            // after the leader's repair. A victory costs 300 twice, because the boss's last answer
            // is left out below.
            const int wound = fighter.health * (last ? 2 : 1) / (battle.won ? 4 : 3);
            victims.append(entry(ownSide, slot++, 0, -wound));
        }
        if (round == 1 && count > 0) {
            constexpr int repairs = 10023;
            // The positive change marks a gain, a tenth of the leader's health. It comes after the
            // own strikes and before the boss's answer.
            actions.append(action(entry(ownSide, 0, repairs), {entry(ownSide, 0, 0, own.fighters[0].health / 10)}));
        }
        // A beaten boss does not answer in the last round. Its first answer is a plain blow, and
        // the later ones use its skill.
        if (!(last && battle.won))
            actions.append(action(entry(enemySide, 0, round == 0 ? 0 : bossSkill), victims));
        rounds.append(actions);
    }
    return rounds;
}

/// A game-master command that plays a battle and pays what its result shows: the experience, the gold and the drop.
/// A `droppedItem` is the bag item that the drop stands for, shown under its name in the item table.
void offerBattle(Routes& routes, const QString& label, Battle battle, const std::vector<int>& enemyCards,
                 int droppedItem = 0) {
    routes.command("战斗", label, [battle, enemyCards, droppedItem](Call& call) {
        // The captured battle is a template: each run fills in a copy, so the enemy follows the
        // player's level at that moment.
        Battle staged = battle;
        // The first card leads the fleet and gives it its name, so the list must not be empty.
        const QString leader = call.table("cards").row(enemyCards.front()).text("name");
        staged.enemy = fleet(call, leader, call.role().level + 2, enemyCards);
        if (droppedItem)
            staged.drop.itemName = call.table("items").row(droppedItem).text("name");
        // Paid whatever the outcome: a staged defeat that names gold pays it too. The report goes
        // out last, so an exception while paying means that no battle is shown.
        grant(call, {.gold = staged.gold, .itemId = droppedItem, .cardId = staged.drop.cardId});
        gainExp(call, staged.exp);
        playBattle(call, staged);
    });
}

} // namespace

// The order of the ids becomes the order of the slots, so the first one is the leader or boss.
// Only model and level are set on each card; its other fields keep their defaults.
Fleet fleet(Call& call, const QString& name, int level, const std::vector<int>& cardIds) {
    Fleet side{name, level};
    for (const int id : cardIds) {
        const Card card{.modelId = id, .level = level};
        side.fighters.push_back(fighterOf(call, card, figuresOf(call, card)));
    }
    return side;
}

Fleet fleetOf(Call& call, const Npc& player) {
    return fleet(call, player.name, player.level, player.lineup);
}

Fleet bossFleet(Call& call, int cardId, int level) {
    return fleet(call, call.table("cards").row(cardId).text("name"), level, {cardId});
}

// Uses the figures that come with the lineup instead of working them out from model and level, as
// fleet does.
Fleet ownFleet(Call& call) {
    Fleet own{call.role().name, call.role().level};
    for (const auto& [card, figures] : lineupMembers(call))
        own.fighters.push_back(fighterOf(call, card, figures));
    return own;
}

// The first fighter alone decides whether the enemy counts as a boss, which must be matched twice
// over: strength 700 then takes 1400. A tie is enough.
bool outguns(Call& call, const Fleet& enemy) {
    const bool isBoss = call.table("cards").row(enemy.fighters.at(0).picture).text("role") == "boss";
    return strength(ownFleet(call)) >= strength(enemy) * (isBoss ? 2 : 1);
}

QString battleReport(Call& call, const Battle& battle) {
    Fleet own = ownFleet(call);
    // Cut before anything is computed, so the totals and the shares of damage count only these
    // five, while outguns weighs the whole lineup.
    if (constexpr std::size_t heads = 5; battle.type == BattleType::BOSS_MULTI && own.fighters.size() > heads)
        own.fighters.resize(heads);
    const QJsonArray header{battle.type, sideJson(own, battle.won), sideJson(battle.enemy, !battle.won)};
    // A type without rounds gets null in their place, which keeps the report at three parts.
    const QJsonValue rounds = BattleType::hasRounds(battle.type) ? roundsJson(own, battle) : QJsonValue();
    return Json::write(QJsonArray{header, resultJson(call, battle), rounds});
}

void playBattle(Call& call, const Battle& battle) {
    call.send(GC_PLAY_BATTLE_REPORT, battleReport(call, battle), 0);
}

void serveBattle(Routes& routes) {
    using Type = BattleType;
    // 1016 comes first and so lends the fleet its name and leads it.
    const std::vector pirates{1016, 1014, 1107, 1013, 1015, 1105, 1010, 1103, 1009};
    offerBattle(routes, "单挑", {.type = Type::SINGLE, .exp = 20, .gold = 300}, {1014});
    offerBattle(routes, "敌将叫阵（败）", {.type = Type::SINGLE_WITH_SPLASH, .won = false}, {1003});
    offerBattle(routes, "舰队战（败）", {.type = Type::MULTI, .source = BattleSource::COMPARED, .won = false}, pirates);
    offerBattle(routes, "舰队来袭（武将）",
                {.type = Type::MULTI_WITH_SPLASH, .source = BattleSource::COMPARED_2, .exp = 60, .drop = {1107}},
                pirates);
    offerBattle(routes, "首领（装备）", {.type = Type::BOSS_SINGLE, .exp = 80, .gold = 2000, .drop = {2004}}, {9004});
    offerBattle(routes, "五人首领（败）", {.type = Type::BOSS_MULTI, .won = false, .gold = 500}, {9005});
    // The drop gives only a picture here. offerBattle adds the name from the item table, and that
    // name makes dropsJson show an item.
    offerBattle(routes, "首领（道具）", {.type = Type::BOSS_SINGLE_2, .exp = 80, .drop = {.itemPicture = "casket"}},
                {9003}, casket);
}

} // namespace brisko::sandbox
