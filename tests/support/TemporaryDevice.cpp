/*
 * Points the process-wide folders, descriptor, keyring and link opener at one temporary folder.
 * The destructor puts back only the link opener; the rest stays installed until another device
 * replaces it.
 */
#include "tests/support/TemporaryDevice.h"

#include "platform/device/Links.h"
#include "platform/io/Folders.h"
#include "platform/io/StandInKeyring.h"
#include "platform/io/WholeFile.h"

#include <gtest/gtest.h>

namespace brisko::test {

TemporaryDevice::TemporaryDevice(DeviceKind kind, const QString& bundle) {
    // The fallback is the same folder that addToBundle() writes to, so files added there are seen
    // only when no bundle was given.
    Folders::install(Folders::below(path(), bundle.isEmpty() ? folder_.filePath("bundle") : bundle));
    Descriptor::install({.deviceKind = kind});
    Keyring::install(std::make_shared<StandInKeyring>(folder_.filePath("keyring")));
    Links::install([this](const QString& address) {
        openedLinks << address;
        return true;
    });
}

TemporaryDevice::~TemporaryDevice() {
    // The opener from the constructor holds `this`, and must not outlive it.
    Links::install([](const QString&) { return false; });
}

void TemporaryDevice::addToBundle(const QString& relativePath, const QByteArray& bytes) const {
    EXPECT_EQ(writeWholeFile(folder_.filePath("bundle/" + relativePath), bytes), std::nullopt);
}

} // namespace brisko::test
