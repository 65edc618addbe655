#include "platform/native/NotificationCenter.h"

#include "platform/device/Descriptor.h"
#include "platform/io/Store.h"

#include <QJsonObject>

namespace brisko {

namespace {

constexpr auto SCHEDULE_KEY = "device_notifications";
constexpr auto BADGE_KEY = "device_badge";

QJsonObject toJson(const Notification& notification) {
    return {
        {"title", notification.title},
        {"body", notification.body},
        {"tickerText", notification.tickerText},
        {"fireTime", qint64(notification.fireTime)},
        {"repeat", static_cast<int>(notification.repeat)},
        {"badgeNumber", notification.badgeNumber},
        {"soundName", notification.soundName},
        {"hasAction", notification.hasAction},
        {"actionLabel", notification.actionLabel},
        {"actionData", notification.actionData},
    };
}

Notification fromJson(const QJsonObject& json) {
    return {
        .title = json["title"].toString(),
        .body = json["body"].toString(),
        .tickerText = json["tickerText"].toString(),
        .fireTime = json["fireTime"].toInteger(),
        .repeat = static_cast<Notification::Repeat>(json["repeat"].toInt()),
        .badgeNumber = json["badgeNumber"].toInt(),
        .soundName = json["soundName"].toString(),
        .hasAction = json["hasAction"].toBool(),
        .actionLabel = json["actionLabel"].toString(),
        .actionData = json["actionData"].toString(),
    };
}

} // namespace

bool NotificationCenter::isSupported() {
    return Descriptor::current().deviceKind != DeviceKind::Desktop;
}

void NotificationCenter::schedule(const QString& code, const Notification& notification) {
    QJsonObject all = Store::read(SCHEDULE_KEY);
    all[code] = toJson(notification);
    Store::write(SCHEDULE_KEY, all);
}

void NotificationCenter::cancel(const QString& code) {
    QJsonObject all = Store::read(SCHEDULE_KEY);
    all.remove(code);
    Store::write(SCHEDULE_KEY, all);
}

void NotificationCenter::cancelAll() {
    Store::remove(SCHEDULE_KEY);
}

std::optional<Notification> NotificationCenter::scheduled(const QString& code) const {
    const QJsonValue stored = Store::read(SCHEDULE_KEY).value(code);
    return stored.isObject() ? std::optional(fromJson(stored.toObject())) : std::nullopt;
}

int NotificationCenter::badgeNumber() const {
    return Store::read(BADGE_KEY).value("number").toInt();
}

void NotificationCenter::setBadgeNumber(int number) {
    Store::write(BADGE_KEY, {{"number", number}});
}

} // namespace brisko
