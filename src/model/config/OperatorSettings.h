#pragma once

#include <QString>

#include <vector>

// The records of the operator's settings file.

namespace brisko {

struct IconInfo {
    QString src;
    int width = 0;
    int height = 0;
};

/// Who runs the game, and the addresses and rules of their services.
struct OperatorInfo {
    QString name;
    bool isOpen = true;
    IconInfo icon;
    QString managerAccountURL;
    QString registerURL;              ///< takes {0} name, {1} password, {2} repeated password
    QString userNamePlatformRegexURL; ///< takes {0} name
    QString userNameRegex;
    QString passWordRegex;
    QString clientVersion; ///< the newest version
    QString updateUrl;
    bool mustUpdate = true;
    QString reportStartGameUrl;
    QString reportLoginUrl;
    QString gameId;
    QString appType;
    QString platformAneReport; ///< the chance, 0 to 1, that a start or a login is reported
    QString adwordsParams;
    bool quikeLoginOffen = true; ///< quick login is offered
    QString resourceUrl;         ///< empty when nothing is to be downloaded
};

/// Another service whose account can sign in.
struct SupportedAccount {
    QString id;
    int type = 0;
    QString name;
    QString authURL;
    IconInfo icon;
};

/// A local notification to register at start. Times are in seconds.
struct ScheduledNotification {
    QString messageKey;
    bool deletePre = true; ///< cancel the earlier one of the same key
    double fireDate = 0;
    double repeatInterval = 0;
    QString alertBody;
    QString alertAction;
    QString messageValue;
    double repeatCount = 0;
};

struct NotificationSchedule {
    bool deleteAll = false; ///< cancel all earlier notifications first
    std::vector<ScheduledNotification> list;
};

/// The launch scripts of one client version.
struct LaunchEntry {
    QString versionID;
    QString launchLua; ///< comma-separated
};

struct ServerEntry {
    QString serverName;
    QString url;
    int suggested = 0;
    bool serverNew = false;
    int serverState = 0;
    QString requiredClientVersion;
    QString serverLocale;
};

} // namespace brisko
