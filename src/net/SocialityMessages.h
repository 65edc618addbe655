/*
 * Declares the messages for listing friends, applying to and answering players, deleting friends
 * and finding recommended ones. The replies to a deletion and to an application repeat the
 * `userId`, so a receiver can tell which player they concern without remembering the request.
 */
#pragma once

#include "net/Message.h"

// Friends.

namespace brisko {

inline namespace SocialityCGMessage {

BRISKO_REQUEST(CG_QUERY_FRIENDS_LIST, S32 start);
BRISKO_REQUEST(CG_MAKE_FRIEND_REPLY, Long applicantId, S32 accept, Long mailId);
BRISKO_REQUEST(CG_MAKE_FRIEND_APPLICATION, Long userId, Str text);
BRISKO_REQUEST(CG_DELETE_FRIEND, Long userId);
BRISKO_REQUEST(CG_QUERY_RECOMMEND_FRIENDS_LIST);
BRISKO_REQUEST(CG_QUERY_RECOMMEND_FRIEND_BY_NAME, Str name);

} // namespace SocialityCGMessage

BRISKO_REPLY(GC_QUERY_FRIENDS_LIST_RESPONSE, List<FriendInfo> friends, S32 total);
BRISKO_REPLY(GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, List<FriendInfo> players, S8 hideRefresh);
BRISKO_REPLY(GC_FRIEND_SYSTEM_CONSTANTS, Str defaultApplication, S32 maxTextLength, S32 maxFriends, Str noFriendTip,
             Str searchTip);
BRISKO_REPLY(GC_DELETE_FRIEND_RESPONSE, Long userId, S32 friendCount);
BRISKO_REPLY(GC_MAKE_FRIEND_APPLICATION_RESPONSE, Long userId);

} // namespace brisko
