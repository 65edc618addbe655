#include "shell/login/RegisterManager.h"

#include "framework/ui/controls/Alert.h"
#include "framework/utils/Markup.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "model/locale/LocaleManager.h"
#include "platform/io/Encoding.h"
#include "platform/io/Json.h"

namespace brisko {

void RegisterManager::registerValidator(const QString& name, const Handler& onResult, const Handler& onFault) {
    const QString address =
        fillPlaceholders(IOSSettingsModelLocator::operatorInfo().userNamePlatformRegexURL, {encodeURIComponent(name)});
    latestCheck_ = make<Object>();
    request({.url = address, .method = HttpRequest::Method::Post}, latestCheck_, onResult, onFault);
}

void RegisterManager::subRegisterAccount(const QString& name, const QString& password, const QString& repeat,
                                         const Handler& onResult, const Handler& onFault) {
    const QString address =
        registrationAddress(IOSSettingsModelLocator::operatorInfo().registerURL, name, password, repeat);
    latestRegistration_ = make<Object>();
    request({.url = address}, latestRegistration_, onResult, onFault);
}

QString RegisterManager::registrationAddress(const QString& pattern, const QString& name, const QString& password,
                                             const QString& repeat) {
    return fillPlaceholders(pattern,
                            {encodeURIComponent(name), encodeURIComponent(password), encodeURIComponent(repeat)});
}

void RegisterManager::request(const HttpRequest& request, Object* waiting, const Handler& onResult,
                              const Handler& onFault) {
    const auto answer = [onResult, onFault](const HttpResponse& response) {
        if (response.ok())
            onResult(QString::fromUtf8(response.body));
        else
            onFault(response.error);
    };
    HttpClient::current().send(request, {waiting, answer});
}

QJsonObject RegisterManager::parseBackResult(const QString& text) {
    return Json::parse('{' + text.section('{', -1).section('}', 0, 0) + '}').toObject();
}

bool RegisterManager::succeeded(const QJsonObject& reply) {
    // Only the text counts: a Boolean is not what the services promise, so it is taken as a refusal.
    return reply["result"] == QJsonValue("true");
}

void RegisterManager::alertRefusal(const QJsonObject& reply) {
    const QString reason = reply["error_info"].toString();
    Alert::show(reason.isEmpty() ? tr("IOSRegisterScene.registerFail") : escapeMarkup(reason));
}

} // namespace brisko
