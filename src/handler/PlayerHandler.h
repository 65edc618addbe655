#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The replies about the account, the player's figures and recharging.
struct PlayerHandler {
    // Each sends the request of its name. Screens and timers lie below this layer, and call the encoder itself.
    static void CG_UP_LEVEL();
    static void CG_ASYNC_VIM();
    static void CG_ASYNC_KILL();
    static void CG_APPCHARGE_KINDS(const QString& applicationId);

    // Signing in and out (PlayerHandlerLogin.cpp).
    static void GC_LOGIN_FAILED(const QString& failMsg);
    static void GC_NOTIFY_EXCEPTION(int code, const QString& msg);
    static void GC_USER_UNIQUEKEY(const QString& first, const QString& second);
    static void GC_ROLE_LIST(int hasRole);
    static void GC_ENTER_SCENE();
    static void GC_GET_UNUSED_QUICKER_RESULT(int success, const QString& tmpname, const QString& tmppass);
    static void GC_QUICKER_CREATE_RESULT(const QString& name, const QString& password, int result,
                                         const QString& error);
    static void GC_QUICKER_BAND_RESULT(int success, const QString& errors);
    static void GC_LOGIN_INVALID();
    static void GC_LOGIN_REPORT(const QString& passportId, const QString& uuid);
    static void GC_CHANGE_PLAYER_LOGIN();

    // The player's figures.
    static void GC_USER_INFO(const Shared<UserInfo>& info);
    static void GC_PROPERTY_CHANGED_NUMBER(int property, int value);
    static void GC_UP_LEVEL(int level, int maxVim, int maxKill, int showCardCount, int cardCount, int unused, int gold);
    static void GC_ASYNC_VIM(int nextMs, int fullMs);
    static void GC_ASYNC_KILL(int nextMs, int fullMs);
    static void GC_ASYNC_AVOIDWAR(int remainingMs);

    // Recharging.
    static void GC_APPCHARGE_KINDS(const List<QString>& productIds, const QString& productsJson);
    static void GC_CHARGE_IPAD_CHECK(int pass, const QString& productId, const QString& transactionId,
                                     const QString& message);
    static void GC_CHARGE_GRADE_REWARD_LIST(const List<ChargeGradeRewardInfo>& grades);
    /// Names the page at which the player can pay without the store.
    static void GC_TELEPHONE_CHARGE(Long uid, const QString& sid, const QString& terminal, int amount,
                                    const QString& serverDomain);

    // Notifications that the device shows later.
    static void GC_REGISTER_LOCAL_NOTIFICATION(int delaySeconds, int intervalSeconds, const QString& body,
                                               const QString& title, const QString& code, const QString& actionData,
                                               int repeatCount);
    static void GC_CANCEL_LOCAL_NOTIFICATION(const QString& code);
    static void GC_CANCEL_ALL_NOTIFICATION();

    // No message leads to these.
    static void GC_APPCHARGE_KINDS2(const List<QString>& productIds, const QString& productsJson);
    static void GC_OPEN_WEB_WINDOW(const QString& address);
};

} // namespace brisko
