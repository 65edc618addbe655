#pragma once

#include "shell/login/DeviceIdentity.h"

#include <optional>

namespace brisko {

/// Carries every sign-in: it fetches "config.xml" and the operator's platform file, then logs in with an account or
/// asks for the device's quick account. The server's replies call back into it.
class LoginManager : public DeviceIdentity {
public:
    /// Every way into a sign-in passes through here. `bound` is false for a quick account.
    static void init(const QString& name = {}, const QString& password = {}, const Callback<>& onSuccess = {},
                     bool bound = false, bool quick = false);
    static void initWithIosCookies(const QString& name, const QString& password, bool bound,
                                   const Callback<>& onSuccess = {});
    static void getQuikerAccount(const Callback<>& onSuccess);

    /// Fetches the two files, and then runs login().
    static void iosGetGameConfigRequest();
    static void login();
    /// The server has accepted the account, and the account has a role.
    static void onLoginSuccess();

    /// Tells the game server of a quick account that the operator has just registered.
    static void createQuikerAccount(const QString& name, const QString& password);
    /// Attaches the device's quick account to an operator account.
    static void bindAccount(const QString& name, const QString& password);
    /// The account that the next success remembers.
    static void changeACC(const QString& name, const QString& password);
    /// A switch to this account has been asked for. The remembered one stays until the server accepts.
    static void awaitSwitchTo(const QString& name, const QString& password);
    /// Takes up the awaited account, if there is one.
    static void onSwitchAccepted();
    /// Makes the settings screen if need be, and closes its account-switch form.
    static void hideAccountSwitch();

    static void reportLogin(const QString& passportId, const QString& uuid);
    /// The host page's login cookie, when the game runs in one.
    static std::optional<QString> getLoginCookie();

    /// Whether the operator's Android files are the ones to fetch.
    static bool usesAndroidFiles();

    static inline Watchable<bool> isBindAccount = false;
    static inline QString bindUserName = "";
    static inline QString bindPassword = "";

private:
    static inline QString userId;
    static inline QString pass;
    static inline std::optional<std::pair<QString, QString>> awaitedAccount_;
    static inline bool quick_ = false;
    static inline Callback<> loginSuccessBK;
};

} // namespace brisko
