/*
 * Schedules and cancels local notifications and reads or sets the icon's badge, through one
 * notification center that the functions share. Each operation gets the center from `managerFor`,
 * which creates it on first use, and does nothing more when it is null. `addDefaultApns` builds on
 * the others: it cancels what the settings ask to cancel, then registers the entries one by one
 * through `addApns`.
 */
#include "services/notification/NotificationExtension.h"

#include "framework/log/Logger.h"
#include "framework/utils/Markup.h"
#include "framework/utils/Numbers.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/native/NotificationCenter.h"

namespace brisko::NotificationExtension {

namespace {

const Logger& log() {
    return Logger::getLogger("NotificationExtension");
}

void logAction(const DataEvent<NotificationAction>& action) {
    log().info("Notification code: " + action.data.code, action.data.actionData);
}

/// Null, and a line in the log, where notifications are not supported.
NotificationCenter* managerFor(const QString& operation) {
    // Kept between calls. While it is null, support is asked for again at each call, so the center
    // can still appear later.
    static Ref<NotificationCenter> manager;
    if (!manager && NotificationCenter::isSupported()) {
        manager = make<NotificationCenter>();
        // Attached together with the creation, so an action is logged once however many operations
        // follow.
        manager->addEventListener(NotificationCenter::ACTION, &logAction);
    }
    if (!manager)
        log().info(operation + ": the notification manager is missing.");
    return manager;
}

// Takes the first unit that is at least as long as the interval: 90 seconds exceeds a minute, so
// it becomes `Quarter`, which is 900 seconds. 0 and negative values give `None`, and anything
// above 30 days gives `Year`.
Notification::Repeat repeatUnit(int seconds) {
    using enum Notification::Repeat;
    constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;
    // Must stay in ascending order, since the loop stops at the first unit that is long enough.
    constexpr std::pair<int, Notification::Repeat> units[] = {
        {0, None},    {1, Second}, {minute, Minute}, {15 * minute, Quarter},
        {hour, Hour}, {day, Day},  {7 * day, Week},  {30 * day, Month}};
    for (const auto& [longest, unit] : units) {
        if (seconds <= longest)
            return unit;
    }
    return Year;
}

} // namespace

void addApns(int fireAfterSeconds, int repeatIntervalSeconds, const QString& body, const QString& title, int,
             const QString& code, const QString& actionData, const QString& soundName, int badgeNumber) {
    NotificationCenter* manager = managerFor("addApns");
    if (!manager)
        return;
    // `code` is the key that `delApns` cancels by. The delay counts from now: 90 seconds adds 90
    // times 1000 milliseconds to the wall time.
    manager->schedule(code, {.title = title,
                             .body = body,
                             .tickerText = body,
                             .fireTime = Clock::wallTime() + Milliseconds{1000} * fireAfterSeconds,
                             .repeat = repeatUnit(repeatIntervalSeconds),
                             .badgeNumber = badgeNumber,
                             .soundName = soundName,
                             .hasAction = true,
                             .actionLabel = "Open",
                             .actionData = actionData});
    log().info("addApns was called.");
}

void notifyUser(const QString& code, const Notification& notification) {
    if (NotificationCenter* manager = managerFor("notifyUser"))
        manager->schedule(code, notification);
}

void delApns(const QString& code) {
    if (NotificationCenter* manager = managerFor("delApns"))
        manager->cancel(code);
}

void delAllApns() {
    if (NotificationCenter* manager = managerFor("delAllApns"))
        manager->cancelAll();
}

void addDefaultApns() {
    const Logger& apnsLog = Logger::getLogger("IOSAPNS");
    const NotificationSchedule& schedule = IOSSettingsModelLocator::getInstance().apns();
    // Has to come before the loop, or it would also cancel the entries registered there.
    if (schedule.deleteAll) {
        delAllApns();
        apnsLog.info("APNS(Cancel All)");
    }
    for (const ScheduledNotification& entry : schedule.list) {
        // Cancelling precedes registering because both use `messageKey`; the other way round, the
        // new notification would be the one removed.
        if (entry.deletePre) {
            delApns(entry.messageKey);
            apnsLog.info("APNS(Cancel Single): " + entry.messageKey);
        }
        // The entry's `alertAction` serves as the title. Sound and badge number are not given, so
        // each entry gets the defaults of `addApns`.
        addApns(toInt(entry.fireDate), toInt(entry.repeatInterval), entry.alertBody, entry.alertAction,
                toInt(entry.repeatCount), entry.messageKey, entry.messageValue);
        apnsLog.info(fillPlaceholders("APNS(Register): {0}, {1}, {2}, {3}, {4}, {5}, {6}",
                                      {entry.fireDate, entry.repeatInterval, entry.alertBody, entry.alertAction,
                                       entry.messageKey, entry.messageValue, entry.repeatCount}));
    }
}

void deleteDefaultApns() {
    // Cancels this one code only; other entries of the settings list stay scheduled.
    delApns("36Hour");
}

int applicationBadgeNumber() {
    const NotificationCenter* manager = managerFor("get applicationBadgeNumber");
    // Without a center the answer is 0, which a caller cannot tell from an empty badge.
    return manager ? manager->badgeNumber() : 0;
}

void setApplicationBadgeNumber(int number) {
    if (NotificationCenter* manager = managerFor("set applicationBadgeNumber"))
        manager->setBadgeNumber(number);
}

} // namespace brisko::NotificationExtension
