#include "platform/native/ExtensionContext.h"

#include "platform/core/Singleton.h"
#include "platform/device/Descriptor.h"
#include "platform/native/SimulatedOperatorSdk.h"
#include "platform/native/SimulatedStore.h"
#include "platform/time/Scheduler.h"

namespace brisko {

namespace {

/// A conversion ping has no answer, and there is no tracker to pass it on to.
class SimulatedAdTracker final : public ExtensionContext {
public:
    QVariant call(const QString&, const QVariantList&) override { return {}; }
};

Ref<ExtensionContext> createSimulated(const QString& extensionId) {
    const DeviceKind kind = Descriptor::current().deviceKind;
    if (kind != DeviceKind::Desktop && extensionId == "com.kivara.zabrino")
        return make<SimulatedOperatorSdk>();
    if (kind == DeviceKind::Ios && extensionId == "com.vask.game.extensions.appPurchase")
        return make<SimulatedStore>();
    if (kind == DeviceKind::Ios && extensionId == "com.vask.game.mobile.extensions.Adwords")
        return make<SimulatedAdTracker>();
    return nullptr;
}

} // namespace

Ref<ExtensionContext> ExtensionContext::create(const QString& extensionId, const QString& contextType) {
    const Factory& factory = immortal<Factory>();
    return factory ? factory(extensionId, contextType) : createSimulated(extensionId);
}

void ExtensionContext::install(const Factory& factory) {
    immortal<Factory>() = factory;
}

void ExtensionContext::postStatus(const QString& code, const QString& level) {
    Scheduler::post({this, [this, code, level] { dispatchEvent(StatusEvent(code, level)); }});
}

} // namespace brisko
