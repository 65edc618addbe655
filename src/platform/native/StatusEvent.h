#pragma once

#include "platform/events/Event.h"

#include <QString>

namespace brisko {

/// How the native side answers later: `code` says what happened, `level` carries the details.
class StatusEvent : public Event {
public:
    static constexpr EventType<StatusEvent> STATUS{"status"};

    StatusEvent(QString statusCode, QString statusLevel)
        : Event(STATUS.name), code(std::move(statusCode)), level(std::move(statusLevel)) {}

    const QString code;
    const QString level;
};

} // namespace brisko
