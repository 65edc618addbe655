#include "model/config/IOSAccountModelLocator.h"

#include "framework/log/Logger.h"
#include "framework/managers/CookieManager.h"
#include "model/ids/StoreKeyType.h"
#include "platform/io/Keyring.h"

#include <QVariant>
#include <QVersionNumber>

namespace brisko {
namespace {

/// Each account has a keyring entry of its own, so a save that breaks off cannot pair one's name with another's
/// password.
QString keyringEntry(const QString& name) {
    return QString(StoreKeyType::IOS_LOGIN_ACCOUNT) + ':' + name;
}

std::optional<QString> savedEntry() {
    const auto record = CookieManager::find(StoreKeyType::IOS_LOGIN_ACCOUNT);
    return record ? std::optional(keyringEntry(record->value("username").toString())) : std::nullopt;
}

void dropUnlessSaved(const std::optional<QString>& entry) {
    if (entry && entry != savedEntry())
        Keyring::current().remove(*entry);
}

} // namespace

void IOSAccountModelLocator::initIosCookies() {
    getIosLoginTypeCookie();
    getIosAccountCookies();
    getIosSoundCookies();
}

void IOSAccountModelLocator::rememberCookie(const QString& name, const QString& password, bool isBind,
                                            const QString& token) {
    if (rememberNamePass) {
        accountName = name;
        accountPassword = password;
        isBindAccount = isBind;
        setIosAccountCookies(name, password, isBind);
    } else if (name.isEmpty() && !token.isEmpty()) {
        iosLoginToken = token;
        removeIosAccountCookies();
    }
}

void IOSAccountModelLocator::getIosAccountCookies() {
    const auto record = CookieManager::find(StoreKeyType::IOS_LOGIN_ACCOUNT);
    if (!record)
        return;
    accountName = record->value("username").toString("");
    isBindAccount = record->value("isBindAccount").toBool(true);
    // Earlier versions kept the password in the record; the next save drops it from there.
    const QJsonValue inClear = record->value("passwordValue");
    accountPassword =
        inClear.isString() ? inClear.toString() : Keyring::current().read(keyringEntry(accountName)).value_or("");
}

void IOSAccountModelLocator::setIosAccountCookies(const QString& name, const QString& password, bool isBind) {
    const std::optional<QString> earlier = savedEntry();
    const QString entry = keyringEntry(name);
    const bool isKept = earlier == entry && Keyring::current().read(entry) == password;
    if (!isKept && !Keyring::current().write(entry, password)) {
        Logger::getLogger("IOSAccountModelLocator").info("no keyring on this device: only the account's name is kept");
        // An older secret under the same name would be taken for this account's.
        Keyring::current().remove(entry);
    }
    CookieManager::sync(StoreKeyType::IOS_LOGIN_ACCOUNT, {{"username", name}, {"isBindAccount", isBind}});
    dropUnlessSaved(earlier);
    dropUnlessSaved(entry);
}

void IOSAccountModelLocator::removeIosAccountCookies() {
    const std::optional<QString> entry = savedEntry();
    CookieManager::remove(StoreKeyType::IOS_LOGIN_ACCOUNT);
    dropUnlessSaved(entry);
}

void IOSAccountModelLocator::getIosLoginTypeCookie() {
    if (const auto record = CookieManager::find(StoreKeyType::IOS_GAME_AUTO_LOGIN))
        auto_login_type = record->value("autoLogin").toBool();
}

void IOSAccountModelLocator::setIosLoginTypeCookie() {
    CookieManager::sync(StoreKeyType::IOS_GAME_AUTO_LOGIN, {{"autoLogin", auto_login_type.get()}});
}

void IOSAccountModelLocator::removeIosLoginTypeCookie() {
    CookieManager::remove(StoreKeyType::IOS_GAME_AUTO_LOGIN);
}

void IOSAccountModelLocator::getIosSoundCookies() {
    if (const auto record = CookieManager::find(StoreKeyType::IOS_GAME_SOUND)) {
        bg_sound_close = record->value("bgsound").toVariant().toInt();
        effect_sound_close = record->value("effectsound").toVariant().toInt();
    }
    constexpr int fullVolume = 100;
    ctrlSoundPlay(bg_sound_close, fullVolume, effect_sound_close, fullVolume);
}

void IOSAccountModelLocator::setIosSoundCookies() {
    CookieManager::sync(StoreKeyType::IOS_GAME_SOUND, {{"bgsound", QString::number(bg_sound_close.get())},
                                                       {"effectsound", QString::number(effect_sound_close.get())}});
}

void IOSAccountModelLocator::removeIosSoundCookies() {
    CookieManager::remove(StoreKeyType::IOS_GAME_SOUND);
}

QString IOSAccountModelLocator::getIOSLanguage() const {
    const auto record = CookieManager::find(StoreKeyType::IOS_GAME_LANGUAGE);
    return record.value_or(QJsonObject()).value("currentLang").toString("");
}

void IOSAccountModelLocator::setIosLanguage(const QString& language) {
    CookieManager::sync(StoreKeyType::IOS_GAME_LANGUAGE, {{"currentLang", language}});
}

void IOSAccountModelLocator::removeIOSLanguage() {
    CookieManager::remove(StoreKeyType::IOS_GAME_LANGUAGE);
}

void IOSAccountModelLocator::saveDeviceToken() {
    if (!CookieManager::isExsitAlready(StoreKeyType::IOS_GAME_DEVICE_TOKEN))
        CookieManager::sync(StoreKeyType::IOS_GAME_DEVICE_TOKEN, {{"diviceToken", diviceToken}});
}

bool IOSAccountModelLocator::isUpdateWithCurrentClient(const QString& a, const QString& b) {
    // Normalising drops trailing zeros, so that 1.1.0 is not newer than 1.1.
    return QVersionNumber::fromString(a).normalized() > QVersionNumber::fromString(b).normalized();
}

bool IOSAccountModelLocator::serverAdaptCurrentClient(const QString& a, const QString& b) {
    return !isUpdateWithCurrentClient(a, b);
}

} // namespace brisko
