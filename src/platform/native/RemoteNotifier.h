#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/native/StatusEvent.h"

#include <QStringList>

namespace brisko {

/// The subscription to push notifications. Only the `ios` kind has one; its token is made up, so no push ever comes.
/// A subscription that fails raises StatusEvent::STATUS.
class RemoteNotifier : public EventDispatcher {
public:
    /// The device token, which the game server needs in order to push.
    static constexpr EventType<DataEvent<QString>> TOKEN{"token"};
    /// A push arrived while the game was running.
    static constexpr EventType<> NOTIFICATION{"notification"};

    static constexpr auto ALERT = "alert";
    static constexpr auto BADGE = "badge";
    static constexpr auto SOUND = "sound";

    /// Empty where there are no push notifications.
    static QStringList supportedStyles();

    /// Answers between frames.
    void subscribe(const QStringList& styles);
};

} // namespace brisko
