/*
 * Carries replies about the player's figures, recharging and device notifications to the place
 * where each takes effect: the shared models, a delay timer, the notification service, or the
 * event bus for screens that listen. The request senders only forward to the encoder. Nothing is
 * kept here, so what must last is written to the models, the timers or a static of the recharge
 * panel.
 */
#include "handler/PlayerHandler.h"

#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/player/ItemModelLocator.h"
#include "model/player/PlayerModelLocator.h"
#include "net/PlayerMessages.h"
#include "platform/device/Descriptor.h"
#include "platform/io/Encoding.h"
#include "services/notification/NotificationExtension.h"
#include "shell/timers/DelayTimerManager.h"
#include "view/recharge/RechargePanel.h"

namespace brisko {

void PlayerHandler::CG_UP_LEVEL() {
    PlayerCGMessage::CG_UP_LEVEL();
}

void PlayerHandler::CG_ASYNC_VIM() {
    PlayerCGMessage::CG_ASYNC_VIM();
}

void PlayerHandler::CG_ASYNC_KILL() {
    PlayerCGMessage::CG_ASYNC_KILL();
}

void PlayerHandler::CG_APPCHARGE_KINDS(const QString& applicationId) {
    PlayerCGMessage::CG_APPCHARGE_KINDS(applicationId);
}

void PlayerHandler::GC_USER_INFO(const Shared<UserInfo>& info) {
    PlayerModelLocator::getInstance().userInfo = info;
    // The new record is stored before this call and the event, so whatever they read from the
    // player model is already up to date.
    ItemModelLocator::getInstance().chgItemUseCondition();
    EventBus::dispatch(ApplicationCMD::USER_DELAY_TIME_UPDATE);
}

void PlayerHandler::GC_PROPERTY_CHANGED_NUMBER(int property, int value) {
    PlayerModelLocator::getInstance().changeProperty(property, value);
}

void PlayerHandler::GC_UP_LEVEL(int level, int maxVim, int maxKill, int showCardCount, int cardCount, int unused,
                                int gold) {
    // The event's order differs from the parameters': values 1 to 7 go out as 1, 2, 3, 5, 7, 4, 6.
    // All are ints, so the compiler can't catch a mistake in this order.
    EventBus::dispatch(ApplicationCMD::GC_UP_LEVEL, level, maxVim, maxKill, cardCount, gold, showCardCount, unused);
}

void PlayerHandler::GC_ASYNC_VIM(int nextMs, int fullMs) {
    // The timer gets two times, first the one to the next step and then the one to full. The kill
    // timer below takes the same pair, while the avoid-war timer takes a single remaining time.
    DelayTimerManager::getInstance().getDelayTimer(DelayTimerType::VIMINDEX)->setData({nextMs, fullMs});
}

void PlayerHandler::GC_ASYNC_KILL(int nextMs, int fullMs) {
    DelayTimerManager::getInstance().getDelayTimer(DelayTimerType::KILLINDEX)->setData({nextMs, fullMs});
}

void PlayerHandler::GC_ASYNC_AVOIDWAR(int remainingMs) {
    DelayTimerManager::getInstance().getDelayTimer(DelayTimerType::AVOIDINDEX)->setData({remainingMs});
}

void PlayerHandler::GC_APPCHARGE_KINDS(const List<QString>& /*productIds*/, const QString& productsJson) {
    // The separate id list is dropped; listeners get only the JSON text.
    EventBus::dispatch(ApplicationCMD::GC_APPCHARGE_KINDS, productsJson);
}

void PlayerHandler::GC_CHARGE_IPAD_CHECK(int pass, const QString& productId, const QString& transactionId,
                                         const QString& message) {
    Logger::getLogger("HTTPService")
        .debug("GC_CHARGE_IPAD_CHECK   pass =" + QString::number(pass) + "  productId = " + productId +
               "  transcationId = " + transactionId);
    EventBus::dispatch(ApplicationCMD::GC_CHARGE_IPAD_CHECK, pass, productId, transactionId, message);
}

void PlayerHandler::GC_CHARGE_GRADE_REWARD_LIST(const List<ChargeGradeRewardInfo>& grades) {
    // A new array takes the place of the old one, so a repeated reply replaces the grades instead
    // of adding to them, and an empty reply leaves an empty array.
    PlayerModelLocator::getInstance().chargeGradeRewardInfoArray =
        make<ArrayList<Shared<ChargeGradeRewardInfo>>>(grades);
}

void PlayerHandler::GC_TELEPHONE_CHARGE(Long uid, const QString& sid, const QString& terminal, int amount,
                                        const QString& serverDomain) {
    // Only stores the address and opens nothing. The text values are encoded so that they can't
    // break up the query: a sid of "a&b" is sent as "a%26b". The uid and the amount are numbers
    // and need no encoding.
    RechargePanel::otherchargeURL = Descriptor::current().paymentHost + "/pay/display?uid=" + uid.toString() +
                                    "&sid=" + encodeURIComponent(sid) + "&terminal=" + encodeURIComponent(terminal) +
                                    "&amount=" + QString::number(amount) +
                                    "&serverDomain=" + encodeURIComponent(serverDomain);
}

void PlayerHandler::GC_REGISTER_LOCAL_NOTIFICATION(int delaySeconds, int intervalSeconds, const QString& body,
                                                   const QString& title, const QString& code, const QString& actionData,
                                                   int repeatCount) {
    // The repeat count moves ahead of the code and action data here. The code is also what
    // GC_CANCEL_LOCAL_NOTIFICATION passes on to remove a single notification.
    NotificationExtension::addApns(delaySeconds, intervalSeconds, body, title, repeatCount, code, actionData);
}

void PlayerHandler::GC_CANCEL_LOCAL_NOTIFICATION(const QString& code) {
    NotificationExtension::delApns(code);
}

void PlayerHandler::GC_CANCEL_ALL_NOTIFICATION() {
    NotificationExtension::delAllApns();
}

void PlayerHandler::GC_APPCHARGE_KINDS2(const List<QString>& /*productIds*/, const QString& productsJson) {
    EventBus::dispatch(ApplicationCMD::GC_APPCHARGE_KINDS2, productsJson);
}

void PlayerHandler::GC_OPEN_WEB_WINDOW(const QString& address) {
    EventBus::dispatch(ApplicationCMD::GC_OPEN_WEB_WINDOW, address);
}

} // namespace brisko
