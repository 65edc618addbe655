/*
 * Fixes the wire layouts for accounts and roles, entering the game, the timers of the player's
 * figures, payment and notifications. The server can send the whole `UserInfo` or a single changed
 * property. Several bodies are rows of fields of one type, which the compiler cannot tell apart,
 * so a call has to follow the order given here.
 */
#pragma once

#include "net/Message.h"

// Signing in, the player's figures, recharging and notifications.

namespace brisko {

inline namespace PlayerCGMessage {

// Seven texts in a row, so a swapped pair compiles and goes out unnoticed.
// `CG_CHANGE_PLAYER_LOGIN` has the same layout and differs only in its id.
BRISKO_REQUEST(CG_PUBLIC_PLAYER_LOGIN, Str name, Str password, Str deviceType, Str deviceVersion, Str deviceId,
               Str locale, Str clientVersion);
BRISKO_REQUEST(CG_FAKE_LOGIN);
BRISKO_REQUEST(CG_RANDOM_NAME);
BRISKO_REQUEST(CG_CREATE_ROLE, Str roleName, Str cookie);
BRISKO_REQUEST(CG_PLAYER_QUERY_ACCOUNT);
BRISKO_REQUEST(CG_ENTER_SCENE);
BRISKO_REQUEST(CG_UP_LEVEL);
BRISKO_REQUEST(CG_ASYNC_VIM);
BRISKO_REQUEST(CG_ASYNC_KILL);
BRISKO_REQUEST(CG_ASYNC_AVOIDWAR);
BRISKO_REQUEST(CG_APPCHARGE_KINDS, Str applicationId);
BRISKO_REQUEST(CG_CHARGE_IPAD_CHECK, Str receipt);
BRISKO_REQUEST(CG_GET_UNUSED_QUICKER, Str deviceType, Str deviceId);
BRISKO_REQUEST(CG_QUICKER_CREATE, Str deviceType, Str deviceId, Str name, Str password);
BRISKO_REQUEST(CG_PLAYER_CHARGE_DIAMOND, S32 amount);
BRISKO_REQUEST(CG_QUICKER_BAND, Str deviceType, Str deviceId, Str name, Str password);
BRISKO_REQUEST(CG_CHANGE_PLAYER_LOGIN, Str name, Str password, Str deviceType, Str deviceVersion, Str deviceId,
               Str locale, Str clientVersion);
// The referral code goes between the name and the cookie, so this is not `CG_CREATE_ROLE` with a
// value added at the end.
BRISKO_REQUEST(CG_CREATE_ROLE_SPREAD, Str roleName, Str referralCode, Str cookie);
BRISKO_REQUEST(CG_SAVE_DEVICE_TOKEN, Str token);
BRISKO_REQUEST(CG_PUSH_NOTITFICATION_SETTING, S8 enabled, S32 startHour, S32 endHour);
BRISKO_REQUEST(CG_PUSH_NOTITFICATION_SETTING_VIEW);
BRISKO_REQUEST(CG_DIRECT_CHARGE_SWITCH);

} // namespace PlayerCGMessage

BRISKO_REPLY(GC_NOTIFY_EXCEPTION, S32 code, Str msg);
BRISKO_REPLY(GC_USER_UNIQUEKEY, Str first, Str second);
// Carries a number rather than a list of roles.
BRISKO_REPLY(GC_ROLE_LIST, S32 hasRole);
BRISKO_REPLY(GC_FAKE_LOGIN, List<FakeNameTemplateData> names);
BRISKO_REPLY(GC_RANDOM_NAME, Str roleName);
BRISKO_REPLY(GC_PLAYER_QUERY_ACCOUNT, S32 figure);
BRISKO_REPLY(GC_ENTER_SCENE);
BRISKO_REPLY(GC_USER_INFO, UserInfo info);
// A layout fixes the type of each field, so a changed property needs this reply when its value is
// a number and `GC_PROPERTY_CHANGED_STRING` when it is a text.
BRISKO_REPLY(GC_PROPERTY_CHANGED_NUMBER, S32 property, S32 value);
BRISKO_REPLY(GC_PROPERTY_CHANGED_STRING, S32 property, Str value);
// `unused` has to stay in the layout, or `gold` would be read from its bytes.
BRISKO_REPLY(GC_UP_LEVEL, S32 level, S32 maxVim, S32 maxKill, S16 showCardCount, S32 cardCount, S32 unused, S32 gold);
// These are milliseconds, whereas local notifications count in seconds: 90000 here equals 90
// there.
BRISKO_REPLY(GC_ASYNC_VIM, S32 nextMs, S32 fullMs);
BRISKO_REPLY(GC_ASYNC_KILL, S32 nextMs, S32 fullMs);
BRISKO_REPLY(GC_ASYNC_AVOIDWAR, S32 remainingMs);
BRISKO_REPLY(GC_APPCHARGE_KINDS, List<Str> productIds, Str productsJson);
BRISKO_REPLY(GC_CHARGE_IPAD_CHECK, S8 pass, Str productId, Str transactionId, Str message);
BRISKO_REPLY(GC_GET_UNUSED_QUICKER_RESULT, S8 success, Str tmpname, Str tmppass);
// The flag stands third, after the name and password, whereas `GC_GET_UNUSED_QUICKER_RESULT` has
// it first.
BRISKO_REPLY(GC_QUICKER_CREATE_RESULT, Str name, Str password, S8 result, Str error);
BRISKO_REPLY(GC_PLAYER_CHARGE_DIAMOND, S32 figure);
BRISKO_REPLY(GC_QUICKER_BAND_RESULT, S8 success, Str errors);
BRISKO_REPLY(GC_LOGIN_INVALID);
BRISKO_REPLY(GC_OPEN_ACTIVITY_WINDOW, S8 open);
BRISKO_REPLY(GC_LOGIN_REPORT, Str passportId, Str uuid);
// `code` identifies the notification for a later `GC_CANCEL_LOCAL_NOTIFICATION`.
BRISKO_REPLY(GC_REGISTER_LOCAL_NOTIFICATION, S32 delaySeconds, S32 intervalSeconds, Str body, Str title, Str code,
             Str actionData, S32 repeatCount);
BRISKO_REPLY(GC_CANCEL_LOCAL_NOTIFICATION, Str code);
BRISKO_REPLY(GC_CANCEL_ALL_NOTIFICATION);
BRISKO_REPLY(GC_CHANGE_PLAYER_LOGIN);
BRISKO_REPLY(GC_LOGIN_FAILED, Str failMsg);
BRISKO_REPLY(GC_TELEPHONE_CHARGE, Long uid, Str sid, Str terminal, S32 amount, Str serverDomain);
BRISKO_REPLY(GC_PUSH_NOTITFICATION_SETTING, S8 enabled, S32 startHour, S32 endHour);
BRISKO_REPLY(GC_CHARGE_GRADE_REWARD_LIST, List<ChargeGradeRewardInfo> grades);
// Decoding ignores bytes after the layout but throws when some are missing, so a sender has to
// include the trailing text although it is unused.
BRISKO_REPLY(GC_DIRECT_CHARGE_SWITCH, S8 offered, Str unused);

} // namespace brisko
