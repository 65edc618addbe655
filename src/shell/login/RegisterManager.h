#pragma once

#include "platform/core/Singleton.h"
#include "platform/net/HttpClient.h"

#include <QJsonObject>

namespace brisko {

/// The operator's account services. Each answers only its latest caller.
class RegisterManager : public Singleton<RegisterManager> {
public:
    /// Hears the reply's text, or why there is none. Neither holds the address, so both are safe to log.
    using Handler = Callback<void(const QString&)>;

    /// Asks whether a name can be registered.
    void registerValidator(const QString& name, const Handler& onResult = {}, const Handler& onFault = {});
    void subRegisterAccount(const QString& name, const QString& password, const QString& repeat,
                            const Handler& onResult = {}, const Handler& onFault = {});

    /// The last flat JSON object in a reply, whatever is wrapped around it. Empty when there is none.
    static QJsonObject parseBackResult(const QString& text);
    /// Whether such an object reports success: its `result` is the text "true".
    static bool succeeded(const QJsonObject& reply);
    /// Shows why a registration was refused.
    static void alertRefusal(const QJsonObject& reply);

    /// An address template with a new account's values in its places.
    static QString registrationAddress(const QString& pattern, const QString& name, const QString& password,
                                       const QString& repeat);
    /// The answer is dropped when `waiting` is gone by then.
    static void request(const HttpRequest& request, Object* waiting, const Handler& onResult, const Handler& onFault);

private:
    Ref<Object> latestCheck_;
    Ref<Object> latestRegistration_;
};

} // namespace brisko
