/*
 * Declares the messages for listing leaderboards, viewing one, and seeing and claiming its
 * rewards. Opening the list takes no argument; each of the other requests names a board by
 * `rankId`, and the replies about a single board repeat that id.
 */
#pragma once

#include "net/Message.h"

// The leaderboards and their rewards.

namespace brisko {

inline namespace ScorerankCGMessage {

BRISKO_REQUEST(CG_OPEN_RANK);
BRISKO_REQUEST(CG_LOOK_RANK, S32 rankId);
BRISKO_REQUEST(CG_OPEN_SCORE_REWARD, S32 rankId);
// Needs both ids, whereas claiming all score rewards needs only the board.
BRISKO_REQUEST(CG_FETCH_SCORE_AWARD, S32 rankId, Long scoreRewardId);
BRISKO_REQUEST(CG_FETCH_ALL_SCORE_AWARD, S32 rankId);
BRISKO_REQUEST(CG_OPEN_RANK_REWARD, S32 rankId);
BRISKO_REQUEST(CG_FETCH_ALL_RANK_AWARD, S32 rankId);

} // namespace ScorerankCGMessage

BRISKO_REPLY(GC_OPEN_RANK, List<ScoreRankInfo> rankings);
BRISKO_REPLY(GC_LOOK_RANK, S32 rankId, Str name, Str description, S32 score, S32 position, List<RankCell> rows);
BRISKO_REPLY(GC_OPEN_SCORE_REWARD, S32 rankId, S32 score, S32 position, S32 canClaimAll, List<ScoreRewardCell> rewards);
BRISKO_REPLY(GC_OPEN_RANK_REWARD, S32 rankId, S32 score, S32 position, S32 canClaimAll, Long dateMs,
             List<RankRewardCell> rewards);

} // namespace brisko
