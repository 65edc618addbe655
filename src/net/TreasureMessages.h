#pragma once

#include "net/Message.h"

// Treasures and the plunder of their pieces. `index` is a position in the name list.

namespace brisko {

inline namespace TreasureCGMessage {

BRISKO_REQUEST(CG_QUERY_TREASURE_INFO, S32 index);
BRISKO_REQUEST(CG_TREASURE_COMPOUND, S32 index);
BRISKO_REQUEST(CG_TREASURE_COMPLETE_COMPOUND, S32 index);
BRISKO_REQUEST(CG_QUERY_TREASURE_RAID_LIST, S32 pieceId);
BRISKO_REQUEST(CG_TREASURE_RAID, Long userId, S32 pieceId);
BRISKO_REQUEST(CG_AVOID_WAR);

} // namespace TreasureCGMessage

BRISKO_REPLY(GC_QUERY_TREASURE_INFO_RESPONSE, S32 unused, TreasureTemplateClientInfo treasure);
BRISKO_REPLY(GC_TREASURE_NAME_LIST, List<Str> names);
BRISKO_REPLY(GC_QUERY_TREASURE_RAID_LIST_RESPONSE, List<FriendSimpleInfoEntity> holders);

} // namespace brisko
