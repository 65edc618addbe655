#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Watchable.h"

#include <QString>

namespace brisko {

/// The account in use and the little that is kept on the device: the saved account, automatic
/// sign-in and the sound switches. The password is kept in the keyring, never in a file.
class IOSAccountModelLocator : public Singleton<IOSAccountModelLocator> {
public:
    /// Reads the auto-login, account and sound stores. An absent store changes nothing.
    void initIosCookies();

    /// The save step after an accepted sign-in.
    void rememberCookie(const QString& name = {}, const QString& password = {}, bool isBind = true,
                        const QString& token = {});

    void getIosAccountCookies();
    /// On a device without a keyring, saves the name and the bind flag alone; the password is then kept nowhere.
    void setIosAccountCookies(const QString& name = {}, const QString& password = {}, bool isBind = true);
    void removeIosAccountCookies();

    void getIosLoginTypeCookie();
    void setIosLoginTypeCookie();
    void removeIosLoginTypeCookie();

    /// Also applies the switches, whether they were stored or not.
    void getIosSoundCookies();
    void setIosSoundCookies();
    void removeIosSoundCookies();

    QString getIOSLanguage() const;
    void setIosLanguage(const QString& language);
    void removeIOSLanguage();

    /// Stores `diviceToken`, unless a token is stored already.
    void saveDeviceToken();

    /// Whether version `a` is newer than `b`, by their dotted components.
    static bool isUpdateWithCurrentClient(const QString& a, const QString& b);
    static bool serverAdaptCurrentClient(const QString& a, const QString& b);

    /// Reaches the sound manager, which lies above this layer.
    static inline Callback<void(int musicOff, int musicVolume, int effectsOff, int effectsVolume)> ctrlSoundPlay;

    Watchable<QString> accountName;
    Watchable<QString> accountPassword;
    /// False for a device's quick account that has not been bound.
    Watchable<bool> isBindAccount = true;
    Watchable<int> bg_sound_close;
    Watchable<int> effect_sound_close;
    Watchable<bool> auto_login_type = true;
    /// Save the account at the next accepted sign-in.
    Watchable<bool> rememberNamePass;

    QString iosLoginToken;
    /// This version is under store review and talks to `checkServerUrl`.
    bool currentClientIsChecking = false;
    QString checkServerUrl;
    QString diviceToken;
};

} // namespace brisko
