/*
 * Answers questions about the device by calling the operator's SDK through one native context,
 * which is made on first use. Every operation passes through call(), which adds the name prefix.
 * askOnce() puts a cache in front of it, while getConnectType() asks afresh each time. The getters
 * turn an empty or absent answer into the text "null".
 */
#include "services/zabrino/KivaraZabrinoDeviceInfo.h"

#include "platform/native/ExtensionContext.h"

namespace brisko::KivaraZabrinoDeviceInfo {

namespace {

Ref<ExtensionContext> context;
QHash<QString, QString> answers;

QString orNull(const QString& answer) {
    return answer.isEmpty() ? "null" : answer;
}

QString askOnce(const QString& operation) {
    if (getExtContext() && !answers.contains(operation)) {
        // A valid answer is stored even if its text is empty, and then gives "null" without
        // another call. An invalid one is not stored, so the next call asks again.
        if (const QVariant answer = call(operation); answer.isValid())
            answers.insert(operation, answer.toString());
    }
    return orNull(answers.value(operation));
}

} // namespace

ExtensionContext* getExtContext() {
    if (!context) {
        // Must be set before getAppType() is asked: that comes back here through askOnce(), finds
        // the context and so does not recurse.
        context = ExtensionContext::create("com.kivara.zabrino");
        if (context && getAppType() == "android")
            call("INIT");
    }
    return context;
}

QVariant call(const QString& operation, const QVariantList& arguments) {
    return getExtContext() ? context->call("ZabrinoKIVARA_" + operation, arguments) : QVariant();
}

void printLog(const QString& text) {
    call("printLog", {text});
}

QString getConnectType() {
    return orNull(call("getConnectType").toString());
}

// clang-format off
QString getAppType() { return askOnce("getAppType"); }
QString getUUID() { return askOnce("getUUID1"); }
QString getUUID2() { return askOnce("getUUID2"); }
QString getIMEI() { return askOnce("getIMEI"); }
QString getMAC() { return askOnce("getMAC"); }
QString getDeviceType() { return askOnce("getDeviceType"); }
QString getDeviceVersion() { return askOnce("getDeviceVersion"); }
QString getDetailDeviceType() { return askOnce("getDetailDeviceType"); }
QString getAppID() { return askOnce("getAppID"); }
QString getAppVersion() { return askOnce("getAppVersion"); }
QString getSDKVersion() { return askOnce("getSDKVersion"); }
QString getF() { return askOnce("getF"); }
QString getDomain() { return askOnce("getDomain"); }
QString getGameID() { return askOnce("getGameID"); }
// clang-format on

} // namespace brisko::KivaraZabrinoDeviceInfo
