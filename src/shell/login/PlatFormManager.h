#pragma once

#include "platform/core/Watchable.h"

#include <QString>

namespace brisko {

class Xml;

/// What the operator's platform file says. Every sign-in fetches it again; until the first, the texts are null.
struct PlatFormManager {
    static void init(const Xml& platform);
    /// Any entry of the file, as a host page asks for it.
    static QString getURL(const QString& key);

    static inline Watchable<QString> moneyType;
    static inline Watchable<QString> midrate;
    static inline QString activityWebUrl;
    static inline QString aboutWebUrl;
    static inline QString officeWebUrl;
    static inline Watchable<QString> helpWebUrl;
    static inline QString discussWebUrl;
    static inline Watchable<QString> accountSafeWebUrl;
    /// From the game server, not from the file.
    static inline QString qaURL = "";
};

} // namespace brisko
