#include "shell/login/DeviceIdentity.h"

#include "framework/log/Logger.h"
#include "framework/utils/VrellRuntimeDetecter.h"
#include "platform/io/File.h"
#include "services/zabrino/KivaraZabrinoDeviceInfo.h"

namespace brisko {
namespace {

using Identity = DeviceIdentity;

constexpr auto ANDROID_MARK = "android@@";

void setParts(const QString& udid, const QString& mac, const QString& imei) {
    Identity::deviceUDID = udid;
    Identity::deviceMAC = mac;
    Identity::deviceIMEI = imei;
    Identity::deviceID = udid + '|' + mac + '|' + imei;
}

void readOverrideFile() {
    const QStringList lines = File::inApplication("udid.txt").readText().value_or("").trimmed().split('\n');
    if (lines.size() != 3)
        return;
    Identity::deviceID = lines[0].trimmed();
    Identity::deviceType = lines[1].trimmed();
    Identity::deviceVersion = lines[2].trimmed();
}

void askSdk() {
    namespace sdk = KivaraZabrinoDeviceInfo;
    const bool android = VrellRuntimeDetecter::isAndroid();
    Identity::deviceType = (android ? ANDROID_MARK : "") + sdk::getDeviceType();
    Identity::deviceVersion = sdk::getDeviceVersion();
    setParts(android ? "" : sdk::getUUID(), sdk::getMAC(), sdk::getIMEI());
}

void useTestIdentity(const QString& type) {
    Identity::deviceType = type;
    setParts("1222", "333344", "222234");
}

} // namespace

void DeviceIdentity::readIdentity(Purpose purpose) {
    if (purpose != Purpose::QuickAccountChange)
        readOverrideFile();

    if (VrellRuntimeDetecter::isMobile()) {
        askSdk();
    } else if (purpose == Purpose::QuickAccountChange) {
        useTestIdentity("iphone");
    } else if (purpose == Purpose::QuickLogin) {
        useTestIdentity(ANDROID_MARK);
        deviceVersion = "";
    }
    // The id alone opens the device's quick account, so it is as secret as a password.
    Logger::getLogger("LOGINMANAGER").debug("deviceType:" + deviceType, "deviceVersion:" + deviceVersion);
}

} // namespace brisko
