#pragma once

#include "model/records/FieldTypes.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// A friend, a recommended player or a possible helper in a tomb.
struct FriendInfo {
    Long userId;
    Str name;
    S32 level = 0;
    S32 groupAttack = 0;
    S32 groupArmor = 0;
};

/// A player who holds a treasure piece and can be plundered.
struct FriendSimpleInfoEntity {
    Long userId;
    Str roleName;
    S32 level = 0;
};

/// A mail of the message box.
struct MessageEntity {
    Long id;
    Long senderId;
    S16 messageType;
    S16 operationType; ///< what the row offers
    Str title;
    Str content;
    Str parameter; ///< JSON; `smallIcon` is an attachment's picture
    Str sendingTimeText;
};

/// A leaderboard.
struct ScoreRankInfo {
    S32 rankId = 0;
    Str rankName;
    S32 rankKind = 0;
};

/// A row of a leaderboard.
struct RankCell {
    S32 rankOrder = 0;
    Str rankRoleName;
    S32 rankScore = 0;
};

/// A leaderboard's reward for reaching a score.
struct ScoreRewardCell {
    Long scoreRewardId;
    Str scoreRewardName;
    Str scoreRewardDesc;
    S32 scoreRewardKind = 0; ///< the claim button: 0 none, 1 enabled, 2 disabled
};

/// A leaderboard's reward for a final place.
struct RankRewardCell {
    Long rankRewardId;
    Str rankRewardName;
    Str rankRewardDesc;
};

/// A microblog service and the player's state with it.
struct WeiboInfoData {
    Str weiboId; ///< the service's app name
    Str name;
    S8 bindFlag;
    S32 weiboTimes = 0;  ///< shares made
    S32 rewardTimes = 0; ///< rewards waiting
};

/// A player whom the player has referred.
struct SpreadUserData {
    Str name;
    S32 level = 0;
    S32 record = 0; ///< referral points brought
    S32 chargeDiamond = 0;
};

/// A reward step of the referral scheme.
struct SpreaderRewardData {
    S32 rewardID = 0;
    S32 needRecord = 0;
    Str rewardName;
    S8 isDrawReward; ///< 1 when it can be claimed now
};

/// The player's referral points and the steps that they earn.
struct SpreadRewardData {
    S32 currRecord = 0;
    List<SpreaderRewardData> spreaderRewardList;
    Str recordDesc;
};

/// The player's own referral card.
struct SpreaderDataInfo {
    Str contentDesc;
    Str userName;
    Str activeCode;
};

/// The rebate on the diamonds that referred players have bought.
struct SpreadBackData {
    S32 cumuSpreadUserDiamond = 0; ///< bought by all of them
    S32 currDrawDiamond = 0;       ///< to be drawn now
    S32 cumuDrawDiamond = 0;       ///< drawn so far
    S8 isDrawDiamond;
    Str percentage;
};

} // namespace brisko
