/*
 * Turns activation, login and deactivation into SDK calls, and the SDK's status events back into
 * KivaraZabrinoHttpEvents. Reports go out through report(); the outcome arrives later in
 * onStatus(), which the constructor hooks up if the SDK is there. Off iOS, the first activation
 * report also starts a cycle in which onDeactivate() and onActivate() take turns as the one
 * listener for the focus.
 */
#include "services/zabrino/KivaraZabrinoHttpService.h"

#include "framework/utils/Numbers.h"
#include "platform/device/Lifecycle.h"
#include "platform/native/ExtensionContext.h"
#include "services/zabrino/KivaraZabrinoDeviceInfo.h"

namespace brisko {

namespace {

namespace sdk = KivaraZabrinoDeviceInfo;

/// A report's one argument is a list of [key, value] pairs.
void report(const QString& operation, std::initializer_list<std::pair<QString, QString>> values) {
    QVariantList payload;
    for (const auto& [key, value] : values) {
        // Only null is left out; an empty text that is not null is still sent.
        if (!value.isNull())
            payload << QStringList{key, value};
    }
    // The payload is wrapped in a QVariant so that it stays one argument. Passed as it is, each
    // pair would become an argument of its own.
    sdk::call(operation, QVariantList() << QVariant(payload));
}

} // namespace

KivaraZabrinoHttpService::KivaraZabrinoHttpService() {
    if (ExtensionContext* context = sdk::getExtContext())
        context->addEventListener(StatusEvent::STATUS, this, &KivaraZabrinoHttpService::onStatus);
}

void KivaraZabrinoHttpService::reportActivateEvent(const QString& gameId, const QString& f, const QString& domain,
                                                   const QString& appId, const QString& versionId) {
    if (!isIOS()) {
        // Clears either listener of the cycle first, so that repeated activation reports do not
        // add a second one.
        Lifecycle::getInstance().removeEventListeners(this);
        Lifecycle::getInstance().addEventListener(Event::DEACTIVATE, this, &KivaraZabrinoHttpService::onDeactivate);
    }
    report("reportActivateEvent",
           {{"gameid", gameId}, {"f", f}, {"domain", domain}, {"appid", appId}, {"versionid", versionId}});
}

void KivaraZabrinoHttpService::reportLoginEvent(const QString& userId, const QString& roleId, const QString& gameId,
                                                const QString& platformId) {
    report("reportLoginEvent", {{"uid", userId}, {"rid", roleId}, {"gameid", gameId}, {"platformid", platformId}});
}

unsigned KivaraZabrinoHttpService::getDevelopMode() const {
    const QVariant mode = sdk::call("getDevelopMode");
    // Without an answer from the SDK the mode counts as 1.
    return mode.isValid() ? mode.toUInt() : 1;
}

void KivaraZabrinoHttpService::setDevelopMode(unsigned mode) {
    if (mode <= 1)
        sdk::call("setDevelopMode", {mode});
    else
        sdk::printLog("传入的模式不正确:" + QString::number(mode));
}

void KivaraZabrinoHttpService::set(const QString& operation, const QString& value) {
    if (!value.isNull())
        sdk::call(operation, {value});
}

bool KivaraZabrinoHttpService::isIOS() {
    // Asked once; the first answer then holds for the life of the service.
    if (!isIOS_)
        isIOS_ = sdk::getAppType() == "ios";
    return *isIOS_;
}

void KivaraZabrinoHttpService::onActivate() {
    // Null texts leave the payload empty. The call also puts the listener for the next loss of
    // focus back in place.
    reportActivateEvent({}, {}, {}, {}, {});
}

void KivaraZabrinoHttpService::onDeactivate() {
    // From here on only the return of the focus is awaited, so a second loss before it is not
    // reported again.
    Lifecycle::getInstance().removeEventListeners(this);
    Lifecycle::getInstance().addEventListener(Event::ACTIVATE, this, &KivaraZabrinoHttpService::onActivate);
    sdk::call("reportDeactivateEvent");
}

void KivaraZabrinoHttpService::onStatus(const StatusEvent& status) {
    using Result = KivaraZabrinoHttpEvent;
    const bool succeeded = status.code == "ZABRINO_REPORT_SUCCESS_KIVARA";
    if (!succeeded && status.code != "ZABRINO_REPORT_FAILURE_KIVARA")
        return;
    // For example, "2#ok#address" gives a login report with the response "ok". A text that does
    // not split into exactly three parts raises no event.
    const QStringList fields = status.level.split('#'); // request type, response, address
    if (fields.size() != 3)
        return;
    dispatchEvent(
        Result(Result::KIVARAZABRINO_EVENT_HTTP_REQUEST_FINISHED,
               succeeded ? Result::KIVARAZABRINO_kHTTPRequestSucceed : Result::KIVARAZABRINO_kHTTPRequestFailed,
               fields[1], fields[2], toInt(fields[0])));
}

} // namespace brisko
