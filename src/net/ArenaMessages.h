/*
 * Fixes the wire layouts for browsing arena opponents and rivals, looking at one and attacking.
 */
#pragma once

#include "net/Message.h"

// The arena. An attack is answered by `GC_PLAY_BATTLE_REPORT`.

namespace brisko {

// Inline, so that lookup through `MessageTag` in `brisko` still finds `declarationOf` here; in a
// plain nested namespace these requests would silently drop out of `protocolListing`.
inline namespace ArenaCGMessage {

BRISKO_REQUEST(CG_OPEN_ARENA);
BRISKO_REQUEST(CG_ARENA_LIST);
BRISKO_REQUEST(CG_QUERY_ARENA_BY_NAME, Str roleName);
BRISKO_REQUEST(CG_OPEN_ENEMY);
BRISKO_REQUEST(CG_ARENA_VIEW, Long userId);
BRISKO_REQUEST(CG_ARENA_ATTACK, Long userId);

} // namespace ArenaCGMessage

BRISKO_REPLY(GC_ARENA_HELP_MSG, S32 attack, S32 armor, S32 health);
BRISKO_REPLY(GC_ARENA_LIST, List<ArenaInfo> opponents);
BRISKO_REPLY(GC_OPEN_ENEMY, List<ArenaInfo> rivals);
BRISKO_REPLY(GC_ARENA_VIEW, Long challengerId, Str challengerName, Long targetId, Str targetName, S32 winExp,
             S32 winMoney, Str info, S32 loseExp, S32 loseMoney);

} // namespace brisko
