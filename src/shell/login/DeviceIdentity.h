#pragma once

#include "platform/core/Watchable.h"

#include <QString>

namespace brisko {

/// Who the device is, as the login messages tell it. The fields keep their values from one sign-in to the next.
struct DeviceIdentity {
    static inline Watchable<QString> deviceID = QString("QA11111111111");
    static inline QString deviceType = "iphone";
    static inline QString deviceVersion = "1.0.1";
    static inline QString deviceUDID = "";
    static inline QString deviceMAC = "";
    static inline QString deviceIMEI = "";

protected:
    enum class Purpose { AccountLogin, QuickLogin, QuickAccountChange };

    /// Asks the operator's SDK; on a desktop, fixed test values and "udid.txt" stand in for it.
    static void readIdentity(Purpose purpose);
};

} // namespace brisko
