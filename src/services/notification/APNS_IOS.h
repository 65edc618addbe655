#pragma once

#include "platform/core/Callback.h"
#include "platform/events/Event.h"

#include <QStringList>

namespace brisko {

class InvokeEvent;
class RemoteNotifier;

/// Push notifications: sends the device token to the game server, and does what a notification that the player opened
/// asks for.
class APNS_IOS : public Object {
public:
    static constexpr int NO_VIEW = -1;

    APNS_IOS();
    static APNS_IOS& getInstance();

    /// Starts listening for notifications that the player opens.
    void inovke();
    /// Prepares the subscription, on iOS.
    void aps_ios();
    /// Subscribes. Each token that comes in answer goes to the game server.
    void getTokenId();
    void sendTokenId();

    /// Shows the view that a notification asked for, if any, and forgets it.
    void changeView();
    /// Open the game's page, and its review page, in the store.
    void updateGame();
    void pingfen();

    /// Makes a view type current. The view registry lies in a higher layer, which sets this.
    Callback<void(int)> showView;

    QString tokenId;
    int viewId = NO_VIEW;

private:
    void onInvoke(const InvokeEvent& invocation);
    void onToken(const DataEvent<QString>& token);

    QStringList styles_;
    Ref<RemoteNotifier> notifier_;
};

} // namespace brisko
