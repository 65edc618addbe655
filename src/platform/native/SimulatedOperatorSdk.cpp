#include "platform/native/SimulatedOperatorSdk.h"

#include "platform/device/Descriptor.h"
#include "platform/native/SimulatedIdentity.h"

namespace brisko {

SimulatedOperatorSdk::SimulatedOperatorSdk() {
    constexpr int MAC_BYTES = 6;
    constexpr int IMEI_BYTES = 7;
    const Descriptor& descriptor = Descriptor::current();
    const bool ios = descriptor.deviceKind == DeviceKind::Ios;

    properties_ = {
        {"AppType", ios ? "ios" : "android"},
        {"AppID", descriptor.id},
        {"AppVersion", descriptor.versionNumber},
        {"SDKVersion", "1.0"},
        {"DeviceType", ios ? "iPhone" : "Android"},
        {"DetailDeviceType", "Simulator"},
        {"DeviceVersion", ios ? "6.1" : "4.1"},
        {"ConnectType", "wifi"},
        {"UUID1", QString(simulatedIdentity("uuid1").toHex())},
        {"UUID2", QString(simulatedIdentity("uuid2").toHex())},
        {"MAC", QString(simulatedIdentity("mac").first(MAC_BYTES).toHex(':'))},
    };
    if (!ios)
        properties_["IMEI"] = QString(simulatedIdentity("imei").first(IMEI_BYTES).toHex());
}

QVariant SimulatedOperatorSdk::call(const QString& function, const QVariantList& arguments) {
    static const QHash<QString, int> requestTypes = {
        {"reportActivateEvent", 1}, {"reportLoginEvent", 2}, {"reportDeactivateEvent", 3}};

    const QString operation = function.section("ZabrinoKIVARA_", 1);
    if (operation.startsWith("get"))
        return properties_.value(operation.section("get", 1));
    if (operation.startsWith("set"))
        properties_[operation.section("set", 1)] = arguments.value(0);
    else if (requestTypes.contains(operation))
        postStatus("ZABRINO_REPORT_SUCCESS_KIVARA", QString("%1#ok#").arg(requestTypes[operation]));
    return {};
}

} // namespace brisko
