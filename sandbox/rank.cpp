// The leaderboards, on which the player stands among the invented players, and what they pay.

#include "net/ScorerankMessages.h"
#include "sandbox/cards.h"
#include "sandbox/lineup.h"
#include "sandbox/npcs.h"
#include "sandbox/reward.h"

namespace brisko::sandbox {

namespace {

/// A score reward's `scoreRewardKind`.
enum ScoreRewardKind { Claimed, Claimable, OutOfReach };

// What this player has already drawn from the boards. A score reward can be claimed once for good,
// whereas a place pays once a day. A board without an entry reads as day 0, which is no
// present-day Julian day number, so a first claim isn't held back.
struct RankClaims {
    static constexpr auto section = "rank";

    /// By board: the score rewards that have been claimed, and the day on which the place was last paid.
    std::map<int, std::set<int>> scoreRewards;
    std::map<int, qint64> paidDay;
};

// The board's row says in `measure` what it ranks by. Only three names are told apart, and
// whatever else stands there falls through to the attack of the lineup.
int ownScore(Call& call, const QString& measure) {
    if (measure == "level")
        return call.role().level;
    if (measure == "gold")
        return call.role().gold;
    if (measure == "collection")
        return static_cast<int>(call.state<Cards>().hadModels.size());
    return lineupTotals(call).attack;
}

/// One leaderboard as it stands now.
struct Board {
    // Ranks everyone afresh, so a Board is a snapshot: nothing that happens later changes its
    // `score` or `place`. The initialisers depend on the order in which the members are declared,
    // since `row` is looked up by `id` and `score` reads `row`.
    Board(Call& call, int boardId)
        : id(boardId), row(call.table("boards").row(id)), score(ownScore(call, row.text("measure"))) {
        const int perLevel = row.number("perLevel");
        // The player goes in first, and the sort is stable, so in a tie they stand ahead of the
        // invented players.
        cells.push_back(share(RankCell{0, call.role().name, score}));
        // The remainder spreads players of one level apart yet stays below `perLevel`, so a higher
        // level still wins. With `perLevel` 100, level 12 and id 3 the score is 1200 + 23757 % 100
        // = 1257. `perLevel` must not be zero.
        for (const Npc& player : npcs(call))
            cells.push_back(share(RankCell{0, player.name, player.level * perLevel + player.id * 7919 % perLevel}));
        // Holds on to the player's cell itself, because after the sort it may be anywhere in the
        // list.
        const Shared<RankCell> own = cells.front();
        std::ranges::stable_sort(cells, std::greater(), &RankCell::rankScore);
        // Places count from 1, and equal scores still get different places.
        for (int order = 0; const Shared<RankCell>& cell : cells)
            cell->rankOrder = ++order;
        place = own->rankOrder;
    }

    // One table of rewards serves all boards, scaled by each board's own step: 3 steps of 500 need
    // a score of 1500.
    int scoreNeeded(const Row& reward) const { return reward.number("steps") * row.number("step"); }

    int id;
    const Row& row;
    int score;
    int place = 0;
    List<RankCell> cells;
};

Long idOf(const Row& reward) {
    return Long::fromValue(static_cast<std::uint64_t>(reward.number("id")));
}

void listBoards(Call& call) {
    List<ScoreRankInfo> boards;
    for (const Row& row : call.table("boards"))
        boards.push_back(share(ScoreRankInfo{row.number("id"), row.text("name"), row.number("kind")}));
    call.send(GC_OPEN_RANK, boards);
}

void showBoard(Call& call, int id) {
    const Board board(call, id);
    call.send(GC_LOOK_RANK, id, board.row.text("name"), board.row.text("description"), board.score, board.place,
              board.cells);
}

// Claimed is tested first, so a reward stays claimed even if the score drops later, as gold does
// when it is spent.
ScoreRewardKind kindOf(Call& call, const Board& board, const Row& reward) {
    if (call.state<RankClaims>().scoreRewards[board.id].contains(reward.number("id")))
        return Claimed;
    return board.score >= board.scoreNeeded(reward) ? Claimable : OutOfReach;
}

void listScoreRewards(Call& call, int id) {
    const Board board(call, id);
    List<ScoreRewardCell> cells;
    bool anyClaimable = false;
    for (const Row& reward : call.table("scoreRewards")) {
        const ScoreRewardKind kind = kindOf(call, board, reward);
        const QString name = QString(kind == Claimed ? "%1积分（已领取）" : "%1积分").arg(board.scoreNeeded(reward));
        cells.push_back(share(ScoreRewardCell{idOf(reward), name, describe(call, Reward::of(reward)), kind}));
        anyClaimable |= kind == Claimable;
    }
    call.send(GC_OPEN_SCORE_REWARD, id, board.score, board.place, anyClaimable, cells);
}

/// Without `only`, all that can be claimed.
void claimScoreRewards(Call& call, int id, std::optional<Long> only) {
    // The score is fixed here for the whole loop. Gold granted below can't bring a further reward
    // of the gold board within reach until the next request, though the list sent at the end
    // already shows the new score.
    const Board board(call, id);
    for (const Row& reward : call.table("scoreRewards")) {
        // Without `only`, the id is compared with itself and each row passes. A reward that is
        // claimed or out of reach is skipped silently, and the player just gets the list.
        if (only.value_or(idOf(reward)) == idOf(reward) && kindOf(call, board, reward) == Claimable) {
            call.state<RankClaims>().scoreRewards[id].insert(reward.number("id"));
            grantWithTip(call, Reward::of(reward));
        }
    }
    listScoreRewards(call, id);
}

/// Null when the place has been paid today, or earns nothing.
const Row* placeRewardDue(Call& call, const Board& board) {
    if (call.state<RankClaims>().paidDay[board.id] == call.world.today().toJulianDay())
        return nullptr;
    const Table& rewards = call.table("placeRewards");
    // Takes the first row whose `last` reaches the place, so the rows must be in rising order of
    // `last`. With 1, 10 and 50, place 7 gets the second row and place 51 gets nothing.
    const auto due = std::ranges::find_if(rewards, [&](const Row& row) { return board.place <= row.number("last"); });
    return due == rewards.end() ? nullptr : &*due;
}

void listPlaceRewards(Call& call, int id) {
    const Board board(call, id);
    List<RankRewardCell> cells;
    for (const Row& reward : call.table("placeRewards"))
        cells.push_back(share(RankRewardCell{idOf(reward), reward.text("name"), describe(call, Reward::of(reward))}));
    call.send(GC_OPEN_RANK_REWARD, id, board.score, board.place, placeRewardDue(call, board) != nullptr,
              Long::fromValue(static_cast<std::uint64_t>(call.world.now())), cells);
}

void claimPlaceReward(Call& call, int id) {
    // The row belongs to the table, so the pointer stays good after this temporary Board is gone.
    if (const Row* reward = placeRewardDue(call, Board(call, id))) {
        // Has to be stamped before the list is sent, which asks again whether anything is due.
        call.state<RankClaims>().paidDay[id] = call.world.today().toJulianDay();
        grantWithTip(call, Reward::of(*reward));
    }
    listPlaceRewards(call, id);
}

} // namespace

void serveRank(Routes& routes) {
    routes.on(CG_OPEN_RANK, listBoards);
    routes.on(CG_LOOK_RANK, showBoard);
    routes.on(CG_OPEN_SCORE_REWARD, listScoreRewards);
    routes.on(CG_FETCH_SCORE_AWARD, claimScoreRewards);
    routes.on(CG_FETCH_ALL_SCORE_AWARD, [](Call& call, int id) { claimScoreRewards(call, id, std::nullopt); });
    routes.on(CG_OPEN_RANK_REWARD, listPlaceRewards);
    routes.on(CG_FETCH_ALL_RANK_AWARD, claimPlaceReward);
}

} // namespace brisko::sandbox
