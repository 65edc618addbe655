#pragma once

#include <QString>

namespace brisko {

/// What the runtime says of itself. The descriptor's `ios` and `android` kinds give a phone's
/// answers, so that the code for phones runs on a desktop.
struct DeviceFacts {
    /// Names the platform: contains "iOS", "Android" or the desktop's system.
    QString manufacturer;
    /// The operating system; on iOS followed by the model.
    QString os;
    QString cpuArchitecture;
    int screenDPI;
    int screenWidth;
    int screenHeight;
    /// An installed application, on phones as well.
    QString playerType = "Desktop";

    static DeviceFacts current();
};

} // namespace brisko
