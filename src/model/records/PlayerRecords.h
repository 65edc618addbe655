#pragma once

#include "model/records/FieldTypes.h"
#include "platform/core/Watchable.h"

// Fields are in wire order: moving or adding one changes the protocol.

namespace brisko {

/// The player's own figures, which the server patches one by one.
struct UserInfo {
    Watchable<Long> userId;     ///< the role
    Watchable<Long> passportId; ///< the account behind the role
    Watchable<Str> roleName;
    Watchable<S32> level;
    Watchable<S32> diamond;
    Watchable<S32> gold;
    Watchable<S32> curExp;
    Watchable<S32> maxExp;
    Watchable<S32> curVim; ///< stamina
    Watchable<S32> maxVim;
    Watchable<S32> curKill; ///< attack points
    Watchable<S32> maxKill;
    Watchable<S32> ifAvoidWar; ///< non-zero while protected from attacks
};

/// A recharge grade on offer.
struct ChargeGradeRewardInfo {
    S32 chargeTimes = 0; ///< purchases still allowed
    Str chargeGrade;     ///< the store's product id
    Str gradeDesc;       ///< two lines joined by "="
    Str rewardName;
    Str cardNames;
};

/// A name for the role-creation screen's ticker of players entering the game.
struct FakeNameTemplateData {
    S32 id = 0;
    Str roleName;
};

/// A prize of the login streak.
struct ContinuouslyPrizeItemInfoData {
    S32 templateId = 0;
    S32 itemType = 0; ///< an attachment kind
    Str itemName;
    Str itemDesc;
    Str itemIcon;
    S32 limitedDay = 0; ///< the day of the streak
    S32 itemCount = 0;
    Watchable<S32> itemState; ///< 0 received, 1 claimable, 2 not yet due
};

/// A day of the monthly calendar.
struct MonthPrizeInfo {
    S8 hasPrize;
    S32 day = 0;
    S32 diamondAmount = 0;
    S32 moneyAmount = 0;
    S32 cardId = 0;
    S32 cardType = 0; ///< an attachment kind
    S32 cardAmount = 0;
    S32 showType = 0; ///< 1 ordinary, 2 big
    Str iconId;
    S8 isRecieved;
    Str description;
};

/// The monthly calendar.
struct MonthRewardData {
    S32 month = 0;
    S32 today = 0;
    S8 canRewardToday;
    List<MonthPrizeInfo> itemArr;
};

} // namespace brisko
