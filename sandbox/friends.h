#pragma once

#include "model/records/SocialRecords.h"
#include "sandbox/npcs.h"

// The player's friends, who are all invented players.

namespace brisko::sandbox {

/// In the order in which they became friends. A newcomer has a dozen.
std::vector<Npc> friendsOf(Call& call);
bool isFriend(Call& call, int npcId);
/// What a friend row shows of anybody.
Shared<FriendInfo> friendInfo(Call& call, const Npc& player);
List<FriendInfo> friendInfos(Call& call, const std::vector<Npc>& players);

/// Only screens that exist hear them, so they go with each screen's first list.
void sendFriendConstants(Call& call);

} // namespace brisko::sandbox
