#pragma once

#include "platform/events/EventDispatcher.h"
#include "platform/native/StatusEvent.h"

#include <QHash>
#include <QVariant>

namespace brisko {

class ExtensionContext;

/// The registry of native extensions, and one entry of it: there is at most one for each id and context type. An entry
/// opens its native context at the first call. It raises StatusEvent::STATUS for every code without a callback.
class NativeExtension : public EventDispatcher {
public:
    static constexpr EventType<> INIT_FAILED{"extensionInitFaild"};
    static constexpr EventType<> INIT_SUCCESS{"extensionInitSuccess"};

    /// `createAtOnce` matters only when the entry is new.
    static Ref<NativeExtension> registerExtension(const QString& id, const QString& type = {},
                                                  bool createAtOnce = false);
    /// Calls the entry with the empty context type.
    static QVariant call(const QString& id, const QString& function, const QVariantList& arguments);
    static void dispose(const QString& id, const QString& type = {});

    /// Enters this object in the registry, in place of any entry with the same id and type.
    void init(const QString& id, const QString& type = {}, bool createAtOnce = false);
    /// Invalid when the device lacks the extension; the next call looks for it again.
    QVariant call(const QString& function, const QVariantList& arguments = {});
    /// The callback gets the level text, and replaces an earlier one for the code.
    void addCallBack(const QString& code, const Callback<void(const QString&)>& callback);
    void dispose();

    QString extensionID;
    QString contextType;

private:
    void createContext();
    void onStatus(const StatusEvent& status);

    Ref<ExtensionContext> context_;
    QHash<QString, Callback<void(const QString&)>> callbacks_;
};

} // namespace brisko
