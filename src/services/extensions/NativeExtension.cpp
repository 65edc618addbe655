#include "services/extensions/NativeExtension.h"

#include "platform/core/Singleton.h"
#include "platform/native/ExtensionContext.h"

namespace brisko {

namespace {

auto& registry() {
    return immortal<QHash<QString, Ref<NativeExtension>>>();
}

QString keyOf(const QString& id, const QString& type) {
    return id + '@' + type;
}

} // namespace

Ref<NativeExtension> NativeExtension::registerExtension(const QString& id, const QString& type, bool createAtOnce) {
    Ref<NativeExtension> entry = registry().value(keyOf(id, type));
    if (!entry) {
        entry = make<NativeExtension>();
        entry->init(id, type, createAtOnce);
    }
    return entry;
}

QVariant NativeExtension::call(const QString& id, const QString& function, const QVariantList& arguments) {
    return registerExtension(id)->call(function, arguments);
}

void NativeExtension::dispose(const QString& id, const QString& type) {
    if (const Ref<NativeExtension> entry = registry().take(keyOf(id, type)))
        entry->dispose();
}

void NativeExtension::init(const QString& id, const QString& type, bool createAtOnce) {
    extensionID = id;
    contextType = type;
    if (createAtOnce && !context_)
        createContext();
    registry().insert(keyOf(id, type), this);
}

QVariant NativeExtension::call(const QString& function, const QVariantList& arguments) {
    if (!context_)
        createContext();
    return context_ ? context_->call(function, arguments) : QVariant();
}

void NativeExtension::addCallBack(const QString& code, const Callback<void(const QString&)>& callback) {
    callbacks_.insert(code, callback);
}

void NativeExtension::dispose() {
    callbacks_.clear();
    if (context_)
        context_->removeEventListeners(this);
    context_ = nullptr;
}

void NativeExtension::createContext() {
    context_ = ExtensionContext::create(extensionID, contextType);
    if (context_)
        context_->addEventListener(StatusEvent::STATUS, this, &NativeExtension::onStatus);
    dispatchEvent(context_ ? INIT_SUCCESS : INIT_FAILED);
}

void NativeExtension::onStatus(const StatusEvent& status) {
    if (const auto callback = callbacks_.value(status.code))
        callback(status.level);
    else
        dispatchEvent(StatusEvent(status.code, status.level));
}

} // namespace brisko
