#include "model/config/IOSGameConfig.h"

#include "framework/log/Logger.h"
#include "platform/device/Descriptor.h"

namespace brisko {
namespace {

struct Identity {
    Identity() {
        Logger::getLogger().debug("applicationBundleId:" + bundleId);
        Logger::getLogger().debug("version is " + version);
    }

    const QString bundleId = IOSGameConfig::getAppId().section(".debug", 0, 0);
    const QString version = Descriptor::current().versionNumber;
};

const Identity& identity() {
    static const Identity instance;
    return instance;
}

} // namespace

QString IOSGameConfig::getAppId() {
    return Descriptor::current().id;
}

const QString& IOSGameConfig::ios_appBundleID() {
    return identity().bundleId;
}

const QString& IOSGameConfig::ios_version() {
    return identity().version;
}

QString IOSGameConfig::ios_ServerList_path() {
    return Descriptor::current().operatorHost + "/ios/kivara";
}

QString IOSGameConfig::ios_ServerList_path_android() {
    return Descriptor::current().operatorHost + "/android/kivara";
}

int IOSGameConfig::ios_fontSize(double rootScale) {
    constexpr int defaultSize = 16;
    constexpr int chineseSize = 18;
    // Chinese characters need more pixels once the stage is scaled.
    constexpr int scaledChineseSize = 24;
    if (ios_locale != "zh_CN" && ios_locale != "zh_TW")
        return defaultSize;
    return rootScale == 1 ? chineseSize : scaledChineseSize;
}

} // namespace brisko
