#pragma once

#include "platform/events/Event.h"

#include <QJsonArray>
#include <QString>

namespace brisko {

/// Raised on the Lifecycle when something starts the application or brings it back.
class InvokeEvent : public Event {
public:
    static constexpr EventType<InvokeEvent> INVOKE{"invoke"};

    /// The reason when the user opened a notification; the first argument is then its payload.
    static constexpr auto NOTIFICATION = "notification";

    InvokeEvent(QString invokeReason, QJsonArray invokeArguments)
        : Event(INVOKE.name), reason(std::move(invokeReason)), arguments(std::move(invokeArguments)) {}

    const QString reason;
    const QJsonArray arguments;
};

} // namespace brisko
