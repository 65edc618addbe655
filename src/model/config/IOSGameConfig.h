#pragma once

#include <QString>

namespace brisko {

/// The values of the build itself.
struct IOSGameConfig {
    /// The descriptor's id, as it stands.
    static QString getAppId();
    /// The id without any ".debug" ending, so that a debug build passes for the real one.
    static const QString& ios_appBundleID();
    static const QString& ios_version();

    /// Where the operator's settings and platform files lie; no trailing slash.
    static QString ios_ServerList_path();
    /// The two fallbacks.
    static QString ios_ServerList_path1() { return ios_ServerList_path(); }
    static QString ios_ServerList_path2() { return ios_ServerList_path(); }
    static QString ios_ServerList_path_android();

    /// The base font size for the locale, at the stage's root scale.
    static int ios_fontSize(double rootScale);
    static constexpr double ios_panelScaleFactor = 1;
    static constexpr double ios_LayerScaleFactor = 1;

    static inline QString ios_locale = QStringLiteral("zh_CN");
    static inline QString ios_resource_url = QStringLiteral("");
    static inline QString ios_operation_com = QStringLiteral("kivara");
    static inline bool ios_useSimpleVersion = true;
    static inline int ios_load = 0;

    /// The developer mirror's switch and its "host:port".
    static inline bool ios_needZephReport = false;
    static inline QString ios_zephServerIpPort;
};

} // namespace brisko
