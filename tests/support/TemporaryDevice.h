#pragma once

#include "platform/device/Descriptor.h"

#include <QStringList>
#include <QTemporaryDir>

namespace brisko::test {

/// Installs a device of the test's own: empty storage, cache, stores and keyring, the default
/// descriptor, and links that are recorded instead of opened. Every test starts on a desktop one
/// with the built bundle; make another for a phone, or for a bundle that the test fills itself.
class TemporaryDevice {
public:
    /// Without `bundle`, the application folder is new and empty.
    explicit TemporaryDevice(DeviceKind kind = DeviceKind::Desktop, const QString& bundle = {});
    ~TemporaryDevice();

    /// Puts a file into the new application folder.
    void addToBundle(const QString& relativePath, const QByteArray& bytes) const;
    /// The folder that holds all that the device writes.
    QString path() const { return folder_.path(); }

    QStringList openedLinks;

private:
    QTemporaryDir folder_;
};

} // namespace brisko::test
