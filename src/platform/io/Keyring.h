#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace brisko {

/// The device's protected storage for secrets. Every call has finished when it returns.
class Keyring {
public:
    virtual ~Keyring() = default;

    /// Nothing when no secret is stored, or the device has no keyring.
    virtual std::optional<QString> read(const QString& key) = 0;
    /// False when the device has no keyring or refuses; the secret is then kept nowhere.
    [[nodiscard]] virtual bool write(const QString& key, const QString& secret) = 0;
    virtual void remove(const QString& key) = 0;

    /// The desktop's own keyring, until another is installed.
    static Keyring& current();
    static void install(std::shared_ptr<Keyring> keyring);
};

} // namespace brisko
