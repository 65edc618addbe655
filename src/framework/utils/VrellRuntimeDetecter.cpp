#include "framework/utils/VrellRuntimeDetecter.h"

#include "platform/device/DeviceFacts.h"

namespace brisko::VrellRuntimeDetecter {

namespace {

bool manufacturerMentions(const char* platform) {
    return DeviceFacts::current().manufacturer.contains(platform, Qt::CaseInsensitive);
}

} // namespace

bool isIOS() {
    return manufacturerMentions("ios");
}

bool isAndroid() {
    return manufacturerMentions("android");
}

bool isWindows() {
    return manufacturerMentions("windows");
}

bool isMac() {
    return manufacturerMentions("macintosh");
}

bool isMobile() {
    return isAndroid() || isIOS();
}

bool isZeph() {
    return DeviceFacts::current().playerType == "Desktop";
}

bool isARM() {
    return DeviceFacts::current().cpuArchitecture == "ARM";
}

} // namespace brisko::VrellRuntimeDetecter
