#pragma once

#include <QString>

namespace brisko {

struct Notification;

/// Local notifications and the icon's badge. On a device without them each operation only logs a line.
namespace NotificationExtension {

/// The interval is rounded up to a calendar unit; 0 fires once. The repeat count has no effect.
void addApns(int fireAfterSeconds, int repeatIntervalSeconds, const QString& body, const QString& title,
             int repeatCount, const QString& code, const QString& actionData = "noShow",
             const QString& soundName = "UILocalNotificationDefaultSoundName", int badgeNumber = 1);
void notifyUser(const QString& code, const Notification& notification);
void delApns(const QString& code);
void delAllApns();

/// Applies the notification list of the operator's settings.
void addDefaultApns();
void deleteDefaultApns();

int applicationBadgeNumber();
void setApplicationBadgeNumber(int number);

} // namespace NotificationExtension

} // namespace brisko
