#pragma once

#include "platform/io/Keyring.h"

namespace brisko {

/// Takes the keyring's place for tests and the driver, which must leave the desktop's alone. It
/// keeps secrets in a folder, masked so that they cannot be read at a glance. That is no
/// protection, and the client never installs it.
class StandInKeyring : public Keyring {
public:
    /// Removes what writes that were killed before their end left in the folder.
    explicit StandInKeyring(QString folder);

    std::optional<QString> read(const QString& key) override;
    bool write(const QString& key, const QString& secret) override;
    void remove(const QString& key) override;

private:
    QString pathOf(const QString& key) const;

    QString folder_;
};

} // namespace brisko
