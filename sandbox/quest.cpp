// The world map, its cities, their missions and the missions' quests.

#include "sandbox/quest.h"

#include "model/ids/CompleteStatusType.h"
#include "model/records/AdventureRecords.h"
#include "net/QuestMessages.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "sandbox/player.h"
#include "sandbox/raid.h"
#include "sandbox/treasure.h"

namespace brisko::sandbox {

namespace {

/// Four quests and the boss.
constexpr int rowsPerMission = 5;
// Two voyages finish an ordinary quest, as `sail` moves on at 100.
constexpr int scorePerQuest = 50;

enum class Loot { Gold, Card, Piece, Battle, Encounter };
// `nextDrop` walks through these eight turns and starts again. The commands in `serveQuest` look
// up the first turn of a kind, so each kind offered there must stay in the list.
constexpr std::array lootTurns{Loot::Gold,   Loot::Card, Loot::Piece,     Loot::Gold,
                               Loot::Battle, Loot::Card, Loot::Encounter, Loot::Piece};

/// The values of `GC_QUEST_EXEC_RESULT`, by the symbol that the reel stops on.
enum Symbol { CARDS, CHEST, SWORDS, COINS };

// Missions are numbered from 1 without a gap, so a mission's rows follow from its id.
int firstRowOf(int missionId) {
    // Rows count from 0: mission 1 begins at row 0 and mission 3 at row 10. Given the mission
    // after the last one, this is the end of the last one's rows.
    return (missionId - 1) * rowsPerMission;
}

int cityOf(Call& call, int missionId) {
    return call.table("missions").row(missionId).number("city");
}

std::vector<int> missionsOf(Call& call, int cityId) {
    std::vector<int> ids;
    for (const Row& mission : call.table("missions")) {
        if (mission.number("city") == cityId)
            ids.push_back(mission.number("id"));
    }
    // Callers take the first and last id of the result, which an empty list does not have. They
    // also treat the two as a range, so a city's missions must be numbered in one run and listed
    // in rising order.
    if (ids.empty())
        throw BadRequest("no such city");
    return ids;
}

/// The `CompleteStatusType` of a run of missions.
int statusOf(Call& call, int firstMission, int lastMission) {
    // For missions 3 to 4, which hold rows 10 to 19, a frontier of 9 gives `NO_START`, 10 to 19
    // give `DOING`, and 20 gives `COMPLETED`.
    const int frontier = call.state<Voyage>().frontier;
    if (frontier < firstRowOf(firstMission))
        return CompleteStatusType::NO_START;
    return frontier < firstRowOf(lastMission + 1) ? CompleteStatusType::DOING : CompleteStatusType::COMPLETED;
}

bool isBoss(int row) {
    return row % rowsPerMission == rowsPerMission - 1;
}

// Fills the fields that the records of quests and bosses share; `sendMission` adds the boss's own.
// Everything but the names follows from the row. Row 7 is quest 2-3: difficulty 1, 2 stamina, 480
// gold and 15 experience. Row 9 is the boss 2-5, with a worth of 3: difficulty 3, 4 stamina, 1680
// gold and 51 experience.
template <class Record>
Record questAt(Call& call, int row) {
    const Voyage& voyage = call.state<Voyage>();
    const Row& quest = call.table("quests").at(row);
    const int mission = row / rowsPerMission + 1;
    const int worth = isBoss(row) ? 3 : 1;
    Record record;
    record.questId = quest.number("id");
    record.questName = quest.text("name");
    record.questDesc = quest.text("description");
    record.questIndex = QString("%1-%2").arg(mission).arg(row % rowsPerMission + 1);
    record.questDiff = (mission + 1) / 2 + worth - 1;
    record.vimCost = mission / 4 + 1 + worth;
    record.moneyReward = (200 + 40 * row) * worth;
    record.expReward = (8 + row) * worth;
    // Quests behind the frontier count as done, the one on it shows the score so far, and later
    // ones show 0.
    record.score = row < voyage.frontier ? 100 : row == voyage.frontier ? voyage.score : 0;
    record.viewable = row <= voyage.frontier;
    return record;
}

// The boss belongs to the city, so all missions of a city end with the same card; `fightBoss`
// makes it stronger by the mission's number.
int bossOf(Call& call, int missionId) {
    return call.table("cities").row(cityOf(call, missionId)).number("boss");
}

void sendCities(Call& call) {
    List<QuestCityViewInfo> cities;
    for (const Row& city : call.table("cities")) {
        const int id = city.number("id");
        // Throws for a city without missions, and then no list is sent at all.
        const std::vector<int> missions = missionsOf(call, id);
        cities.push_back(
            share(QuestCityViewInfo{id, city.text("name"), id, statusOf(call, missions.front(), missions.back()),
                                    city.number("x"), city.number("y")}));
    }
    call.send(GC_ALL_CITY_LIST, cities);
}

void sendMission(Call& call, int missionId) {
    const int first = firstRowOf(missionId);
    List<QuestDetailInfoData> quests;
    for (int row = first; !isBoss(row); ++row)
        quests.push_back(share(questAt<QuestDetailInfoData>(call, row)));

    auto boss = questAt<QuestBossDetailInfoData>(call, first + rowsPerMission - 1);
    const Row& card = call.table("cards").row(bossOf(call, missionId));
    boss.bossAttribute = card.number("attribute");
    boss.attributeNotice = QString("首领：%1　绝技：%2").arg(card.text("name"), card.text("skillName"));
    call.send(GC_MISSION_DETAIL_NEW, missionId, call.table("missions").row(missionId).text("name"),
              statusOf(call, missionId, missionId), quests, share(boss));
}

void sendCity(Call& call, int cityId) {
    List<QuestMissionDetailInfoData> missions;
    for (const int id : missionsOf(call, cityId))
        missions.push_back(
            share(QuestMissionDetailInfoData{id, call.table("missions").row(id).text("name"), statusOf(call, id, id)}));
    call.send(GC_CITY_DETAIL, cityId, call.table("cities").row(cityId).text("name"), missions);
}

void visit(Call& call, int missionId, bool withCity) {
    const int cityId = cityOf(call, missionId);
    if (statusOf(call, missionId, missionId) == CompleteStatusType::NO_START)
        return call.tip("请先完成前面的任务");
    // Comes after the test above, so that a locked mission is never remembered as the current one.
    // The old id tells whether the client has to be sent another city.
    const int before = std::exchange(call.state<Voyage>().missionId, missionId);
    if (withCity || cityOf(call, before) != cityId)
        sendCity(call, cityId);
    sendMission(call, missionId);
}

void visitCurrent(Call& call) {
    visit(call, call.state<Voyage>().missionId, true);
}

void visitCity(Call& call, int cityId) {
    const std::vector<int> missions = missionsOf(call, cityId);
    // Opens the mission of the frontier, or the nearest one in this city. For missions 3 to 4, a
    // frontier of 16 opens mission 4 and one of 32 also opens 4. A frontier of 7 gives 3, which
    // `visit` then refuses as locked.
    visit(call, std::clamp(call.state<Voyage>().frontier / rowsPerMission + 1, missions.front(), missions.back()),
          true);
}

void grant(Call& call, const QuestDetailInfoData& quest) {
    call.role().gold += quest.moneyReward;
    gainExp(call, quest.expReward);
}

Symbol sendLoot(Call& call, const QuestDetailInfoData& quest, int missionId) {
    const int exp = quest.expReward;
    const int gold = quest.moneyReward;
    // Each call uses up a turn. Gold and experience have already been paid by `grant`, so the
    // messages below just report them, while a card, a piece or a raid boss is handed out here.
    switch (lootTurns[call.state<Voyage>().nextDrop++ % lootTurns.size()]) {
    case Loot::Card: {
        const Card& card = grantCard(call, rollModel(call, 1, 3));
        call.send(GC_QUEST_CARD_REWARD, cardReward(call, card), exp, gold, cardGrowth(call, card));
        return CARDS;
    }
    case Loot::Piece: call.send(GC_QUEST_FRAGMENT_REWARD, givePiece(call), exp, gold); return CHEST;
    case Loot::Battle: {
        const Battle raiders{.type = BattleType::MULTI_WITH_SPLASH,
                             .enemy = fleet(call, "海盗巡逻队", missionId, {1107, 1105, 1013}),
                             .exp = exp,
                             .gold = gold};
        call.send(GC_QUEST_BATTLE_REPORT_NEW, battleReport(call, raiders), 0);
        return SWORDS;
    }
    case Loot::Encounter:
        // This may be a boss met earlier: `meetRaidBoss` makes a new one only when none found by
        // the player is still about.
        meetRaidBoss(call);
        call.send(GC_POWERENEMY_QUEST_EXP_GOLE_REWARD, exp, gold);
        return SWORDS;
    case Loot::Gold: break;
    }
    call.send(GC_QUEST_EXP_GOLE_REWARD, exp, gold);
    return COINS;
}

void sail(Call& call, const QuestDetailInfoData& quest, int missionId, int row) {
    Voyage& voyage = call.state<Voyage>();
    // The score grows only on the quest at the frontier; repeating an earlier one pays its reward
    // but brings no progress. The first voyage gives 50, the second reaches 100, which resets the
    // score and moves the frontier by one row.
    if (row == voyage.frontier && (voyage.score += scorePerQuest) >= 100) {
        voyage.score = 0;
        ++voyage.frontier;
    }
    grant(call, quest);
    // `sendLoot` runs before the outer send, so the loot's own message goes out ahead of the
    // symbol for the reel.
    call.send(GC_QUEST_EXEC_RESULT, sendLoot(call, quest, missionId));
    sendMission(call, missionId);
}

void fightBoss(Call& call, const QuestDetailInfoData& quest, int missionId, int row) {
    Battle battle{.type = BattleType::BOSS_SINGLE, .enemy = bossFleet(call, bossOf(call, missionId), 6 * missionId)};
    // The outcome is settled before the report is built. A lost fight gives no reward, and the
    // stamina that `execute` took stays spent.
    battle.won = outguns(call, battle.enemy);
    if (battle.won) {
        battle.exp = quest.expReward;
        battle.gold = quest.moneyReward;
        battle.drop.cardId = grantCard(call, rollModel(call, 2, 4)).modelId;
        grant(call, quest);
    }
    call.send(GC_QUEST_BATTLE_REPORT_NEW, battleReport(call, battle), 1);

    Voyage& voyage = call.state<Voyage>();
    // Beating a boss again pays the reward, but does not open the next mission twice.
    if (!battle.won || row != voyage.frontier)
        return;
    ++voyage.frontier;
    // After the last mission there is nothing to move to, so the player stays there and the
    // message reports no change of city.
    const int next = call.table("missions").find(missionId + 1) ? missionId + 1 : missionId;
    const int city = cityOf(call, missionId);
    voyage.missionId = next;
    call.send(GC_MISSION_PASSED_INFO_NEW, city, missionId, cityOf(call, next) != city, cityOf(call, next), next);
}

void execute(Call& call, int cityId, int missionId, int questId) {
    const Table& quests = call.table("quests");
    // The place in the table, not the id, decides the mission and the rewards. It comes from the
    // distance between the row's address and the first row's.
    const int row = static_cast<int>(&quests.row(questId) - quests.data());
    if (row / rowsPerMission + 1 != missionId || cityOf(call, missionId) != cityId)
        throw BadRequest("the quest is not of that mission");
    const auto quest = questAt<QuestDetailInfoData>(call, row);
    if (!quest.viewable)
        return call.tip("请先完成前面的任务");
    // Stamina is taken after all the checks, so a refused request costs nothing. `spendVim` itself
    // answers a shortage.
    if (spendVim(call, quest.vimCost))
        (isBoss(row) ? fightBoss : sail)(call, quest, missionId, row);
}

/// Moves the frontier on to the first boss that lies at least `rows` ahead, and at most to the last.
void skipToBoss(Call& call, int rows) {
    Voyage& voyage = call.state<Voyage>();
    // With no rows to skip, a frontier of 7 lies in mission 2 and moves to its boss at row 9; a
    // frontier already on a boss stays. The cap keeps the row inside the table, so skipping the
    // whole table ends at the last boss.
    const int row = std::min(voyage.frontier + rows, static_cast<int>(call.table("quests").size()) - 1);
    voyage.missionId = row / rowsPerMission + 1;
    voyage.frontier = firstRowOf(voyage.missionId + 1) - 1;
    voyage.score = 0;
}

} // namespace

void serveQuest(Routes& routes) {
    routes.on(CG_ALL_CITY_LIST, sendCities);
    routes.on(CG_CURRENT_CITY_DETAIL_NEW, visitCurrent);
    routes.on(CG_CITY_DETAIL_NEW, visitCity);
    // The first number in the request is not used, since `visit` finds the city from the mission.
    routes.on(CG_MISSION_DETAIL_NEW, [](Call& call, int, int missionId) { visit(call, missionId, false); });
    routes.on(CG_CITY_MISSION_DETAIL_NEW, [](Call& call, int, int missionId) { visit(call, missionId, true); });
    routes.on(CG_QUEST_EXEC_NEW, execute);

    routes.command("任务", "直达首领", [](Call& call) { skipToBoss(call, 0); });
    routes.command("任务", "解锁全部城市", [](Call& call) { skipToBoss(call, int(call.table("quests").size())); });
    for (const auto& [loot, name] :
         {std::pair{Loot::Card, "卡牌"}, {Loot::Piece, "碎片"}, {Loot::Battle, "遭遇战"}, {Loot::Encounter, "强敌"}}) {
        // Setting the counter to this turn gives the wanted drop next: 1 for a card, 2 for a
        // piece, 4 for a battle, 6 for an encounter. Later drops go on from there.
        const int turn = static_cast<int>(std::ranges::find(lootTurns, loot) - lootTurns.begin());
        routes.command("任务", QString("下次掉落：") + name,
                       [turn](Call& call) { call.state<Voyage>().nextDrop = turn; });
    }
}

} // namespace brisko::sandbox
