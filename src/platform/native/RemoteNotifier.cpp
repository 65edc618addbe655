#include "platform/native/RemoteNotifier.h"

#include "platform/device/Descriptor.h"
#include "platform/native/SimulatedIdentity.h"
#include "platform/time/Scheduler.h"

namespace brisko {

QStringList RemoteNotifier::supportedStyles() {
    if (Descriptor::current().deviceKind != DeviceKind::Ios)
        return {};
    return {ALERT, BADGE, SOUND};
}

void RemoteNotifier::subscribe(const QStringList& styles) {
    const bool possible = !styles.isEmpty() && !supportedStyles().isEmpty();
    Scheduler::post({this, [this, possible] {
                         if (possible)
                             dispatchEvent(DataEvent<QString>(TOKEN, simulatedIdentity("pushToken").toHex()));
                         else
                             dispatchEvent(StatusEvent("subscriptionFailed", "error"));
                     }});
}

} // namespace brisko
