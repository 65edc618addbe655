/*
 * Fixes the wire layouts for opening and exploring tombs, picking friends to go along and
 * collecting the outcome. Rewards, battle reports and the end of a tomb have separate replies.
 */
#pragma once

#include "net/Message.h"

// Tomb exploration. Entering with (1, 1) resumes an unfinished tomb; (0, 0) is the usual way.

namespace brisko {

inline namespace ExploreCGMessage {

BRISKO_REQUEST(CG_EXPLORE_DO, S32 graveId);
BRISKO_REQUEST(CG_EXPLORE_ENTER, S8 checked, S8 resume);
BRISKO_REQUEST(CG_EXPLORE_FRIEND_LIST, S32 startIndex);
BRISKO_REQUEST(CG_EXPLORE_FRIEND_SET, List<Long> userIds);
BRISKO_REQUEST(CG_EXPLORE_GRAVE_OPEN, S32 graveId);
BRISKO_REQUEST(CG_EXPLORE_ENTER_FROM_TEAM);
BRISKO_REQUEST(CG_EXPLORE_REMOVE);

} // namespace ExploreCGMessage

// Tells the total but not the `startIndex` that was asked for, so a caller that pages has to
// remember it.
BRISKO_REPLY(GC_EXPLORE_FRIEND_LIST, List<FriendInfo> friends, S32 totalCount);
BRISKO_REPLY(GC_EXPLORE_GRAVE_DETAIL, GraveDetailInfoData grave);
BRISKO_REPLY(GC_EXPLORE_COMPLETE_INFO, Str tombname, S32 playergold, S32 friendgold);
BRISKO_REPLY(GC_EXPLORE_TEAM_INFO, ExploreTeamInfoData team);
// Both used counts precede both limits: 1, 0, 3, 5 means that one of three free tries and none of
// five paid ones are used.
BRISKO_REPLY(GC_ALL_GRAVE_LIST, S32 freetimesused, S32 paytimesused, S32 freetimesmax, S32 paytimesmax,
             List<GraveInfo> graves);
// The growth record comes last, after the figures, unlike in `GC_TOWER_QUEST_CARD_REWARD`, where
// it follows the card.
BRISKO_REPLY(GC_EXPLORE_CARD_REWARD, CardRewardInfoData card, S32 exp, S32 gold, GrowthInfoData growth);
BRISKO_REPLY(GC_EXPLORE_EXP_GOLE_REWARD, S32 exp, S32 gold);
BRISKO_REPLY(GC_EXPLORE_FRAGMENT_REWARD, ItemRewardInfoData item, S32 exp, S32 gold);
BRISKO_REPLY(GC_EXPLORE_CONTINUE_CHECK, Str text);
BRISKO_REPLY(GC_EXPLORE_EXEC_RESULT, S32 result);
BRISKO_REPLY(GC_EXPLORE_COMPLETE_FAIL);
BRISKO_REPLY(GC_EXPLORE_BATTLE_REPORT, Str battleReport);
BRISKO_REPLY(GC_EXPLORE_CONTROL_MSG, S32 first, S32 second);
BRISKO_REPLY(GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD, S32 exp, S32 gold);

} // namespace brisko
