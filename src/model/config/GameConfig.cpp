#include "model/config/GameConfig.h"

#include "framework/utils/Numbers.h"
#include "platform/device/DeviceFacts.h"
#include "platform/io/Xml.h"

namespace brisko {
namespace {

QString withTrailingSlash(const QString& address) {
    return address.isEmpty() || address.endsWith(u'/') ? address : QString(address + u'/');
}

void checkDevice() {
    const QString os = DeviceFacts::current().os;
    GameConfig::ios = os.contains("Windows") || os.contains("Mac") || os.contains("Linux") ? 0 : 1;

    // A model's internal name is one generation behind the name it is sold under.
    constexpr std::pair<const char*, int> models[] = {{"iPod", DeviceDefine::IPOD},
                                                      {"iPad1", DeviceDefine::IPAD1},
                                                      {"iPhone3", DeviceDefine::IPHONE4},
                                                      {"iPhone4", DeviceDefine::IPHONE4S}};
    for (const auto& [name, type] : models) {
        if (os.contains(name)) {
            GameConfig::device_type = type;
            return;
        }
    }
}

} // namespace

void GameConfig::parse(const Xml& config) {
    const auto text = [&](const char* element) { return config.child(element).text(); };

    serverIP = text("server_ip");
    serverPort = toInt(text("server_port"));
    debug = toInt(text("debug"));
    multiopen = toInt(text("multiopen"));
    auto_login = toInt(text("auto_login"));
    login_url = text("login_url");
    fontName = text("fontName");
    uri = text("uri");
    if (text("teststate") == "true")
        testopen = true;
    add_attention = toInt(text("add_attention"));
    report_url = withTrailingSlash(text("report_url"));
    checkDevice();
    // The file may also name a version, language, operator and resource address, but the build's own hold.
    iosInitData();
}

void GameConfig::iosInitData() {
    locale = IOSGameConfig::ios_locale;
    operation_com = IOSGameConfig::ios_operation_com;
    resource_url = IOSGameConfig::ios_resource_url;
    useSimpleVersion = IOSGameConfig::ios_useSimpleVersion;
}

bool GameConfig::highPerformace() {
    return device_type != DeviceDefine::IPOD && device_type != DeviceDefine::IPAD1;
}

} // namespace brisko
