// The arena: opponents, rivals and challenges.

#include "sandbox/arena.h"

#include "model/ids/GameFuncType.h"
#include "model/records/AdventureRecords.h"
#include "model/records/SocialRecords.h"
#include "net/ArenaMessages.h"
#include "sandbox/friends.h"
#include "sandbox/lineup.h"
#include "sandbox/player.h"

namespace brisko::sandbox {

namespace {

struct Arena {
    static constexpr auto section = "arena";
    // Grows with each request for a new list. Only its remainder matters, since someOpponents()
    // uses it to choose a group.
    int refreshes = 0;
    /// Whoever has beaten the player, and not been beaten since.
    std::set<int> rivals;
};

struct Purse {
    int exp;
    int gold;
};

// A win pays four times what a loss does. Against level 10, a loss brings 3 + 10 / 2 = 8
// experience and 100 + 100 = 200 gold, a win 32 and 800. The halving drops the remainder, so level
// 11 gives the same experience as level 10.
Purse purseFor(const Npc& opponent, bool won) {
    const int share = won ? 4 : 1;
    return {(3 + opponent.level / 2) * share, (100 + 10 * opponent.level) * share};
}

List<ArenaInfo> rowsOf(Call& call, const std::vector<Npc>& players) {
    List<ArenaInfo> rows;
    for (const Npc& player : players) {
        const Shared<FriendInfo> totals = friendInfo(call, player);
        rows.push_back(
            share(ArenaInfo{player.userId(), player.name, player.level, totals->groupAttack, totals->groupArmor}));
    }
    return rows;
}

void sendTotals(Call& call) {
    const Figures totals = lineupTotals(call);
    call.send(GC_ARENA_HELP_MSG, totals.attack, totals.armor, totals.health);
}

void sendOpponents(Call& call) {
    call.send(GC_ARENA_LIST, rowsOf(call, someOpponents(call, call.state<Arena>().refreshes)));
}

// An empty name brings back the current group of opponents. Any other text is looked for anywhere
// in the names of all the players, not just of that group; no match sends an empty list.
void search(Call& call, const QString& name) {
    if (name.isEmpty())
        return sendOpponents(call);
    std::vector<Npc> found = npcs(call);
    std::erase_if(found, [&](const Npc& player) { return !player.name.contains(name); });
    call.send(GC_ARENA_LIST, rowsOf(call, found));
}

void sendRivals(Call& call) {
    std::vector<Npc> rivals;
    // The set is ordered by id, so the list is too, and not by when the defeats happened.
    for (const int id : call.state<Arena>().rivals)
        rivals.push_back(npc(call, id));
    call.send(GC_OPEN_ENEMY, rowsOf(call, rivals));
}

void preview(Call& call, Long userId) {
    const Npc opponent = opponentOf(call, userId);
    const Purse win = purseFor(opponent, true);
    const Purse loss = purseFor(opponent, false);
    // Works out the duel without beginDuel() or finishDuel(), so looking costs no attack point and
    // grants nothing. The attack itself works it out anew.
    const QString odds = duelWith(call, opponent, BattleSource::ARENA).won ? "我方舰队占据上风，胜券在握。"
                                                                           : "对方船坚炮利，此战凶多吉少。";
    call.send(GC_ARENA_VIEW, call.userId(), call.role().name, userId, opponent.name, win.exp, win.gold,
              odds + "\n每次挑战消耗1点杀气。", loss.exp, loss.gold);
}

void attack(Call& call, Long userId) {
    // Resolved before beginDuel(), so that a request with an unknown opponent fails before a point
    // is spent.
    const Npc opponent = opponentOf(call, userId);
    if (beginDuel(call))
        finishDuel(call, opponent, duelWith(call, opponent, BattleSource::ARENA));
}

} // namespace

// Settles the outcome first, because the purse depends on it. The rewards are only recorded in the
// Battle; finishDuel() is what grants them.
Battle duelWith(Call& call, const Npc& opponent, int source) {
    const Fleet enemy = fleetOf(call, opponent);
    const bool won = outguns(call, enemy);
    const Purse purse = purseFor(opponent, won);
    return {.type = BattleType::MULTI,
            .source = source,
            .enemy = enemy,
            .won = won,
            .exp = purse.exp,
            .gold = purse.gold,
            .opponentId = opponent.userId()};
}

bool beginDuel(Call& call) {
    // Protection ends only after the point has been paid, so a player without points keeps it.
    if (!spendKill(call, 1))
        return false;
    endProtection(call);
    return true;
}

void finishDuel(Call& call, const Npc& opponent, const Battle& battle) {
    std::set<int>& rivals = call.state<Arena>().rivals;
    // True only when the set really changes: a second defeat by the same opponent inserts nothing,
    // and beating someone who was no rival erases nothing. The client gets the list again only if
    // it differs.
    if (battle.won ? rivals.erase(opponent.id) > 0 : rivals.insert(opponent.id).second)
        sendRivals(call);
    // The gold needs no message of its own, since Call reports changed figures before its next
    // frame or when it finishes.
    call.role().gold += battle.gold;
    gainExp(call, battle.exp);
    playBattle(call, battle);
}

Npc opponentOf(Call& call, Long userId) {
    if (const std::optional<Npc> found = findNpc(call, userId))
        return *found;
    throw BadRequest("no such opponent");
}

std::vector<Npc> someOpponents(Call& call, int turn) {
    constexpr int stride = 5;
    std::vector<Npc> players = npcs(call);
    // Keeps the players whose id leaves the same remainder as the turn. Turn 7 gives 7 % 5 = 2,
    // hence ids such as 2, 7 and 12; five turns in a row cover everyone, and turn 5 repeats turn
    // 0.
    std::erase_if(players, [turn](const Npc& player) { return player.id % stride != turn % stride; });
    return players;
}

void serveArena(Routes& routes) {
    // The screen asks only at its first opening, and the lineup may have changed since.
    routes.onClick(GameFuncType::ARENA, sendTotals);
    // GameRequest::answer() runs each handler registered for a message, so opening the arena
    // brings both the totals and the opponents.
    routes.on(CG_OPEN_ARENA, sendTotals);
    routes.on(CG_OPEN_ARENA, sendOpponents);
    routes.on(CG_ARENA_LIST, [](Call& call) {
        // Raised before sending, so the reply already shows the next group.
        ++call.state<Arena>().refreshes;
        sendOpponents(call);
    });
    routes.on(CG_QUERY_ARENA_BY_NAME, search);
    routes.on(CG_OPEN_ENEMY, sendRivals);
    routes.on(CG_ARENA_VIEW, preview);
    routes.on(CG_ARENA_ATTACK, attack);
}

} // namespace brisko::sandbox
