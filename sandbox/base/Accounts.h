#pragma once

#include <QString>

#include <map>

namespace brisko::sandbox {

/// The operator's accounts, a section of the World's state. It holds no password.
struct Accounts {
    static constexpr auto section = "accounts";
    static constexpr auto namePattern = "^[A-Za-z0-9_@.]{3,32}$";
    static constexpr auto passwordPattern = "^.{6,32}$";

    struct Account {
        QString salt;
        QString digest;
        int playerId = 0;
    };

    struct Credentials {
        QString name;
        QString password;
    };

    /// Why an account of that name cannot be registered; empty when it can.
    QString refusalOfName(const QString& name) const;
    /// Registers an account with a new player. Gives the refusal, or an empty text.
    QString add(const QString& name, const QString& password);
    /// Null for an unknown name or a wrong password.
    Account* authenticate(const QString& name, const QString& password);
    /// The device's quick account, or the one proposed for it.
    Credentials quickCredentials(const QString& deviceId);

    std::map<QString, Account> byName;
    /// By device id. The name and password of the device's quick account are derived from it.
    std::map<QString, QString> quickSeeds;
    int lastPlayerId = 100'000;
};

} // namespace brisko::sandbox
