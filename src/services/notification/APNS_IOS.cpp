/*
 * Connects the platform's push notifications to the game server and to the game's views. `aps_ios`
 * prepares the styles and the listeners, `getTokenId` subscribes with them, and the token that
 * arrives goes through `onToken` into `tokenId` and on to the server. Separately, `inovke` listens
 * for opened notifications; `onInvoke` keeps the requested view in `viewId` until `changeView`
 * shows it, but opens store pages at once.
 */
#include "services/notification/APNS_IOS.h"

#include "framework/log/Logger.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "model/ids/ViewType.h"
#include "net/PlayerMessages.h"
#include "platform/device/Descriptor.h"
#include "platform/device/Lifecycle.h"
#include "platform/device/Links.h"
#include "platform/native/InvokeEvent.h"
#include "platform/native/RemoteNotifier.h"

#include <QJsonObject>

namespace brisko {

namespace {

APNS_IOS* instance = nullptr;

const Logger& log() {
    return Logger::getLogger("APNS_IOS");
}

void logNotification(const Event& event) {
    constexpr bool cancelable = false;
    Logger::getLogger().info(event.type(), event.bubbles(), cancelable);
}

void logStatus(const StatusEvent& status) {
    Logger::getLogger().info("statusHandler: event Level = " + status.level + " nevent code = " + status.code +
                             "  ne.currentTarget = " + status.currentTarget()->className());
}

} // namespace

APNS_IOS::APNS_IOS() : notifier_(make<RemoteNotifier>()) {
    // One object at most: the constructor records itself in `instance`, so `getInstance` returns
    // an object that was constructed directly and creates one only when there is none.
    if (instance)
        throw std::logic_error("APS_IOS instance has already been constructed!");
    instance = this;
}

APNS_IOS& APNS_IOS::getInstance() {
    return instance ? *instance : immortal<APNS_IOS>();
}

void APNS_IOS::inovke() {
    Lifecycle::getInstance().addEventListener(InvokeEvent::INVOKE, this, &APNS_IOS::onInvoke);
}

void APNS_IOS::aps_ios() {
    log().info("init");
    if (!VrellRuntimeDetecter::isIOS())
        return;
    log().info("addEventListener");
    // `getTokenId` subscribes with this list, which stays empty until this point is reached. So
    // `aps_ios` has to run before it, and the token listener is then in place before a token can
    // arrive.
    styles_ = {RemoteNotifier::ALERT, RemoteNotifier::BADGE, RemoteNotifier::SOUND};
    notifier_->addEventListener(RemoteNotifier::TOKEN, this, &APNS_IOS::onToken);
    notifier_->addEventListener(RemoteNotifier::NOTIFICATION, &logNotification);
    notifier_->addEventListener(StatusEvent::STATUS, &logStatus);
    log().info("end");
}

void APNS_IOS::getTokenId() {
    log().info("getTokenId");
    if (RemoteNotifier::supportedStyles().isEmpty()) {
        log().info("Remote Notifications not supported on this Platform!");
        return;
    }
    log().info("sendMessage");
    notifier_->subscribe(styles_);
}

void APNS_IOS::sendTokenId() {
    log().info("sendTokenId");
    PlayerCGMessage::CG_SAVE_DEVICE_TOKEN(tokenId);
}

void APNS_IOS::changeView() {
    // `viewId` is reset before `showView` runs, so a nested or later call does not show the same
    // view again.
    if (viewId != NO_VIEW)
        showView(std::exchange(viewId, NO_VIEW));
}

void APNS_IOS::updateGame() {
    const Descriptor& descriptor = Descriptor::current();
    Links::open("https://" + descriptor.storeHost + "/cn/app/id" + descriptor.storeId);
}

void APNS_IOS::pingfen() {
    const Descriptor& descriptor = Descriptor::current();
    Links::open("itms-apps://" + descriptor.storeHost +
                "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?type=Purple+Software&id=" + descriptor.storeId);
}

void APNS_IOS::onInvoke(const InvokeEvent& invocation) {
    static const QHash<QString, int> views = {
        {"0", ViewType::MAIN}, {"1", ViewType::FRIEND}, {"2", ViewType::INFO}, {"3", ViewType::RAID}};
    if (invocation.reason != InvokeEvent::NOTIFICATION)
        return;

    const QJsonObject payload = invocation.arguments.at(0).toObject();
    // Going through a variant accepts both the number 1 and the text "1", which gives
    // `ViewType::FRIEND`. A missing or unknown value keeps the view that is already waiting.
    viewId = views.value(payload["intoInterface"].toVariant().toString(), viewId);
    const QString action = payload["buttonFunc"].toVariant().toString();
    // Independent of the view: a payload can set `viewId` and open a store page as well. Other
    // values open nothing.
    if (action == "2")
        updateGame();
    else if (action == "3")
        pingfen();
}

void APNS_IOS::onToken(const DataEvent<QString>& token) {
    log().info("TokenId:" + token.data);
    // Stored first, because `sendTokenId` reads the member and takes no argument.
    tokenId = token.data;
    sendTokenId();
}

} // namespace brisko
