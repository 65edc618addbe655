#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/time/Clock.h"

#include <QString>

#include <optional>

namespace brisko {

/// A message that the device shows later, whether or not the game is running.
struct Notification {
    enum class Repeat { None, Second, Minute, Quarter, Hour, Day, Week, Month, Year };

    QString title;
    QString body;
    QString tickerText;
    /// Since 1970-01-01 UTC.
    Milliseconds fireTime = 0;
    Repeat repeat = Repeat::None;
    int badgeNumber = 0;
    QString soundName;
    bool hasAction = false;
    QString actionLabel;
    QString actionData;
};

struct NotificationAction {
    QString code;
    QString actionData;
};

/// Local notifications and the icon's badge on the phone kinds. The schedule outlives the process, as on a phone, but
/// the simulation shows nothing on the desktop.
class NotificationCenter : public EventDispatcher {
public:
    /// The user acted on one of the game's notifications.
    static constexpr EventType<DataEvent<NotificationAction>> ACTION{"notificationAction"};

    static bool isSupported();

    /// Replaces what was scheduled under the same code.
    void schedule(const QString& code, const Notification& notification);
    void cancel(const QString& code);
    void cancelAll();
    std::optional<Notification> scheduled(const QString& code) const;

    int badgeNumber() const;
    void setBadgeNumber(int number);
};

} // namespace brisko
