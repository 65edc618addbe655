#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/native/StatusEvent.h"

#include <QVariant>

namespace brisko {

/// An open native extension. It is called by function name and raises StatusEvent::STATUS between frames, never
/// inside a call. Dropping the last reference releases the native side.
class ExtensionContext : public EventDispatcher {
public:
    using Factory = Callback<Ref<ExtensionContext>(const QString& extensionId, const QString& contextType)>;

    /// Null when the device lacks the extension. The phone kinds have simulated ones, a desktop has none.
    static Ref<ExtensionContext> create(const QString& extensionId, const QString& contextType = {});
    /// Takes the device's place in create().
    static void install(const Factory& factory);

    /// The answer is invalid (none), a boolean, a number or a text.
    virtual QVariant call(const QString& function, const QVariantList& arguments = {}) = 0;

protected:
    void postStatus(const QString& code, const QString& level = {});
};

} // namespace brisko
