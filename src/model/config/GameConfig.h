#pragma once

#include "framework/app/DeviceDefine.h"
#include "model/config/IOSGameConfig.h"
#include "platform/core/Watchable.h"

#include <QString>

namespace brisko {

class Xml;

/// What "config.xml" says, read at login, beside the build values that it cannot change.
struct GameConfig {
    static void parse(const Xml& config);
    /// Takes the build values again.
    static void iosInitData();
    static bool highPerformace();

    // Build values.
    static const QString& version() { return IOSGameConfig::ios_version(); }
    static inline QString locale = IOSGameConfig::ios_locale;
    static inline QString operation_com = IOSGameConfig::ios_operation_com;
    static inline QString resource_url = IOSGameConfig::ios_resource_url;
    static inline bool useSimpleVersion = IOSGameConfig::ios_useSimpleVersion;

    // From the file.
    static inline QString uri;           ///< the game server
    static inline bool testopen = false; ///< `uri` holds whatever the operator's settings say
    static inline int auto_login = 0;
    static inline QString login_url; ///< the login page of a web host
    static inline QString report_url;
    static inline QString fontName;
    static inline QString serverIP;
    static inline int serverPort = 0;
    static inline int debug = 0;
    static inline int multiopen = 0;
    static inline Watchable<int> add_attention;

    // From the device.
    static inline int ios = 0;
    static inline int device_type = DeviceDefine::IPAD2;

    static inline QString configUrl; ///< the prefix of the file's address
    static inline QString bld;
    static inline int load = 0;
};

} // namespace brisko
