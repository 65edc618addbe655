// Tombs: open a grave, choose two helpers, explore it step by step, and fight its guardian.

#include "model/ids/CurrencyType.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"
#include "sandbox/battle.h"
#include "sandbox/cards.h"
#include "sandbox/friends.h"
#include "sandbox/paging.h"
#include "sandbox/player.h"
#include "sandbox/raid.h"
#include "sandbox/treasure.h"

namespace brisko::sandbox {

namespace {

constexpr int freeOpenings = 2;
constexpr int paidOpenings = 3;
constexpr int teamSize = 2;
constexpr int candidatesPerPage = 5;
constexpr int maxScore = 100;
// Four searches fill the score of 100, and the fifth step meets the guardian. search() tells its
// steps apart by dividing by this, so it should divide `maxScore` evenly.
constexpr int scorePerStep = 25;
/// About as long as the reel turns. Only the client holds the player to it.
constexpr int restMs = 5000;

/// The rows of the reel.
enum Symbol { CARDS = 0, COINS = 1, SHARD = 2, KRAKEN = 4, SKULL = 5 };

// One visit to a grave, from its opening until the guardian is beaten or the player gives up.
// `helpers` is either empty or holds exactly `teamSize` ids, and `entered` turns true once the
// player leaves the team panel.
struct Expedition {
    int graveId = 0;
    bool entered = false;
    int score = 0;
    std::vector<int> helpers;
};

// At most one expedition is under way at a time. It outlasts the day, as does `everOpened`; only
// the two counts of openings start over.
struct Tombs {
    static constexpr auto section = "tombs";

    std::optional<Expedition> expedition;
    std::set<int> everOpened;
    /// The day for which the openings are counted.
    qint64 day = 0;
    int freeUsed = 0;
    int paidUsed = 0;
    bool flooded = false;
};

// Whatever reads or spends openings must come through here, or it may see yesterday's counts. The
// exchange stores today and yields the day before it, so the counts are cleared on the first call
// of a new day and left alone afterwards.
Tombs& tombsToday(Call& call) {
    Tombs& tombs = call.state<Tombs>();
    if (const qint64 today = call.world.today().toJulianDay(); std::exchange(tombs.day, today) != today)
        tombs.freeUsed = tombs.paidUsed = 0;
    return tombs;
}

const Row& graveOf(Call& call, const Expedition& expedition) {
    return call.table("graves").row(expedition.graveId);
}

bool isUnlocked(Call& call, const Row& grave) {
    return call.role().level >= grave.number("level");
}

/// The first of the guards leads them, and the grave's pictures show it.
QString guardianName(Call& call, const Row& grave) {
    return call.table("cards").row(grave.numbers("guards").at(0)).text("name");
}

Fleet guardianOf(Call& call, const Row& grave) {
    return fleet(call, guardianName(call, grave), grave.number("guardLevel"), grave.numbers("guards"));
}

// A fifth, rounded down: a hoard of 1203 gives 240.
int helpersShare(const Row& grave) {
    return grave.number("hoard") / 5;
}

void sendGraves(Call& call) {
    const Tombs& tombs = tombsToday(call);
    List<GraveInfo> graves;
    for (const Row& grave : call.table("graves")) {
        // The last flag sent marks a grave that the player could open but never has.
        const bool unlocked = isUnlocked(call, grave);
        graves.push_back(
            share(GraveInfo{grave.number("id"), grave.text("name"), grave.number("level"), grave.number("price"),
                            unlocked, unlocked && !tombs.everOpened.contains(grave.number("id"))}));
    }
    call.send(GC_ALL_GRAVE_LIST, tombs.freeUsed, tombs.paidUsed, freeOpenings, paidOpenings, graves);
}

// The team can be chosen only once, while there are no helpers yet, and only by a player with
// enough friends to fill it.
void sendTeam(Call& call, const Expedition& expedition) {
    const Row& grave = graveOf(call, expedition);
    QStringList names;
    for (const int id : expedition.helpers)
        names << npc(call, id).name;
    const QString words = names.isEmpty() ? "独自深入遗迹十分凶险。约上两位好友，再强的守卫也不在话下。"
                                          : names.join("、") + "已经登船，随时可以出发。";
    call.send(GC_EXPLORE_TEAM_INFO,
              share(ExploreTeamInfoData{.attackName = call.role().name,
                                        .defendName = guardianName(call, grave),
                                        .curFriendCount = int(names.size()),
                                        .maxFriendCount = teamSize,
                                        .friendInfo = words,
                                        .completeReward = grave.number("hoard"),
                                        .completeFriendReward = helpersShare(grave),
                                        .exploreEnable = true,
                                        .teamEnable = names.isEmpty() && friendsOf(call).size() >= teamSize}));
}

// The cooldown is passed only after a step. Merely looking at the grave again sends 0.
void sendDetail(Call& call, const Expedition& expedition, int cooldownMs = 0) {
    const Row& grave = graveOf(call, expedition);
    call.send(GC_EXPLORE_GRAVE_DETAIL,
              share(GraveDetailInfoData{expedition.graveId, grave.text("name"), grave.text("description"),
                                        grave.number("level"), expedition.score, maxScore, grave.number("gold"),
                                        grave.number("exp"), grave.number("hoard"), cooldownMs}));
}

// A flood shuts out everyone, even those with an expedition. Otherwise a player who asks to resume
// goes straight to the grave or the team panel, whichever they had reached. Without that wish they
// get the list, followed by the question whether to continue.
void enter(Call& call, int, int resume) {
    constexpr int floodHour = 2;
    constexpr int ebbHour = 6;
    const Tombs& tombs = call.state<Tombs>();
    if (tombs.flooded)
        return call.send(GC_EXPLORE_CONTROL_MSG, floodHour, ebbHour);
    if (tombs.expedition && resume)
        return tombs.expedition->entered ? sendDetail(call, *tombs.expedition) : sendTeam(call, *tombs.expedition);
    sendGraves(call);
    if (tombs.expedition)
        call.send(GC_EXPLORE_CONTINUE_CHECK, graveOf(call, *tombs.expedition).text("name"));
}

// Uses up one opening, free ones first. False means that none was used and the grave must stay
// shut.
bool useOpening(Call& call, const Row& grave) {
    Tombs& tombs = tombsToday(call);
    if (tombs.freeUsed < freeOpenings) {
        ++tombs.freeUsed;
        return true;
    }
    // Equality is enough, since the count rises by one at a time and starts over at 0.
    if (tombs.paidUsed == paidOpenings) {
        call.tip("今天的探索次数已经用完");
        return false;
    }
    // Payment comes before the count, so a player who can't pay doesn't lose an opening.
    if (!pay(call, CurrencyType::DIAMOND, grave.number("price")))
        return false;
    ++tombs.paidUsed;
    return true;
}

void openGrave(Call& call, int graveId) {
    Tombs& tombs = call.state<Tombs>();
    const Row& grave = call.table("graves").row(graveId);
    if (!isUnlocked(call, grave))
        return call.tip("等级不足");
    // With an expedition under way, no opening is spent and the grave asked for is not opened: the
    // player sees the team of the one they already have.
    if (!tombs.expedition) {
        if (!useOpening(call, grave))
            return;
        tombs.expedition = Expedition{graveId};
        tombs.everOpened.insert(graveId);
    }
    sendTeam(call, *tombs.expedition);
}

/// Makes a handler of what needs an expedition. Without one, the player is taken back to the list.
template <class... Args>
auto underWay(void (*action)(Call&, Expedition&, Args...)) {
    // The handler takes the action's arguments without the expedition, which it looks up at each
    // request. The action gets a reference into the player's state, so its changes last.
    return [action](Call& call, Args... values) {
        if (std::optional<Expedition>& expedition = call.state<Tombs>().expedition)
            action(call, *expedition, values...);
        else
            sendGraves(call);
    };
}

// Sends one page along with the number of all friends, from which the pages can be counted.
void sendCandidates(Call& call, int start) {
    const std::vector<Npc> friends = friendsOf(call);
    call.send(GC_EXPLORE_FRIEND_LIST, friendInfos(call, pageOf(friends, start, candidatesPerPage)),
              int(friends.size()));
}

void takeHelpers(Call& call, Expedition& expedition, const List<Long>& userIds) {
    // A set, so that the same friend named twice counts as one and doesn't fill the team.
    std::set<int> chosen;
    for (const Long userId : userIds) {
        // Ids that belong to nobody, or to someone who isn't a friend, are dropped here and leave
        // the team short.
        if (const auto helper = findNpc(call, userId); helper && isFriend(call, helper->id))
            chosen.insert(helper->id);
    }
    // On a wrong number the earlier helpers stay as they were.
    if (chosen.size() == teamSize)
        expedition.helpers.assign(chosen.begin(), chosen.end());
    else
        call.tip("请选择两位好友同行");
    sendTeam(call, expedition);
}

void goIn(Call& call, Expedition& expedition) {
    expedition.entered = true;
    sendDetail(call, expedition);
}

/// The four steps to the guardian find one of each kind.
Symbol search(Call& call, Expedition& expedition) {
    const int exp = graveOf(call, expedition).number("exp");
    const int gold = graveOf(call, expedition).number("gold");
    call.role().gold += gold;
    gainExp(call, exp);
    // The score is raised first and then divided, so the steps count from 1: a score of 0 becomes
    // 25 and gives 1, while 75 becomes 100 and gives 4, the default case. Each case sends its own
    // message and returns the symbol for the reel.
    switch ((expedition.score += scorePerStep) / scorePerStep) {
    case 1: call.send(GC_EXPLORE_EXP_GOLE_REWARD, exp, gold); return COINS;
    case 2: call.send(GC_EXPLORE_FRAGMENT_REWARD, givePiece(call), exp, gold); return SHARD;
    case 3:
        meetRaidBoss(call);
        call.send(GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD, exp, gold);
        return KRAKEN;
    default:
        const Card& card = grantCard(call, rollModel(call, 2, 3));
        call.send(GC_EXPLORE_CARD_REWARD, cardReward(call, card), exp, gold, cardGrowth(call, card));
        return CARDS;
    }
}

/// With helpers the player always wins.
bool fightGuardian(Call& call, const Expedition& expedition) {
    const Row& grave = graveOf(call, expedition);
    const bool helped = !expedition.helpers.empty();
    Battle battle{.type = BattleType::MULTI_WITH_SPLASH, .enemy = guardianOf(call, grave)};
    // Alone, the player wins only by outgunning the guardian.
    battle.won = helped || outguns(call, battle.enemy);
    if (battle.won) {
        // Set only on a win, and before the report below is made from `battle`. The player gets
        // the whole hoard; the helpers' share is merely shown and not taken from it.
        battle.gold = grave.number("hoard");
        call.role().gold += battle.gold;
        call.send(GC_EXPLORE_COMPLETE_INFO, grave.text("name"), battle.gold, helped ? helpersShare(grave) : 0);
    } else {
        call.send(GC_EXPLORE_COMPLETE_FAIL);
    }
    call.send(GC_EXPLORE_BATTLE_REPORT, battleReport(call, battle));
    return battle.won;
}

void takeStep(Call& call, Expedition& expedition, int graveId) {
    // The grave comes from the client and must be the one under way. This also refuses a step
    // taken from the team panel, before goIn().
    if (graveId != expedition.graveId || !expedition.entered)
        throw BadRequest("grave " + std::to_string(graveId) + " has not been entered");
    // Read before search() raises the score. The step from 75 to 100 is still a search, and the
    // next one is the fight. After a defeat the score stays at 100, so the player can fight again.
    const bool atGuardian = expedition.score >= maxScore;
    const bool finished = atGuardian && fightGuardian(call, expedition);
    call.send(GC_EXPLORE_EXEC_RESULT, atGuardian ? SKULL : search(call, expedition));
    sendDetail(call, expedition, restMs);
    // Must come last: `expedition` refers to what is destroyed here, and sendDetail() still needs
    // it.
    if (finished)
        call.state<Tombs>().expedition.reset();
}

// The opening that was spent isn't given back. Without an expedition this only sends the list, so
// it needs no underWay().
void abandon(Call& call) {
    call.state<Tombs>().expedition.reset();
    sendGraves(call);
}

} // namespace

void serveTomb(Routes& routes) {
    routes.on(CG_EXPLORE_ENTER, enter);
    routes.on(CG_EXPLORE_GRAVE_OPEN, openGrave);
    routes.on(CG_EXPLORE_FRIEND_LIST, sendCandidates);
    routes.on(CG_EXPLORE_FRIEND_SET, underWay(takeHelpers));
    routes.on(CG_EXPLORE_ENTER_FROM_TEAM, underWay(goIn));
    routes.on(CG_EXPLORE_DO, underWay(takeStep));
    routes.on(CG_EXPLORE_REMOVE, abandon);

    // Only enter() looks at the flood, so a player already inside can go on exploring.
    routes.command("探险", "涨潮 / 退潮", [](Call& call) { call.state<Tombs>().flooded ^= true; });
    // No real day is -1, so the next tombsToday() takes it for a new day and clears both counts.
    routes.command("探险", "重置今日次数", [](Call& call) { call.state<Tombs>().day = -1; });
}

} // namespace brisko::sandbox
