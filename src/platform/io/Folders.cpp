/*
 * Keeps one set of folders for the whole process. The first current() fills in defaults below the
 * user's data location, unless install() has already set others; a later install() changes what
 * references from current() refer to.
 */
#include "platform/io/Folders.h"

#include "platform/core/Singleton.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <optional>

namespace brisko {

namespace {

std::optional<Folders>& installed() {
    return immortal<std::optional<Folders>>();
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QDir(path).absolutePath());
}

QString userFolder(QStandardPaths::StandardLocation kind) {
    return absolute(QStandardPaths::writableLocation(kind) + "/brisko");
}

} // namespace

const Folders& Folders::current() {
    if (!installed()) {
        installed() = below(userFolder(QStandardPaths::GenericDataLocation), QCoreApplication::applicationDirPath());
        // below() puts the cache beside the storage; the default set moves it to the system's own
        // cache location.
        installed()->cache = userFolder(QStandardPaths::GenericCacheLocation);
    }
    return *installed();
}

void Folders::install(Folders folders) {
    installed() = std::move(folders);
}

Folders Folders::below(const QString& dataDirectory, const QString& application) {
    const QString data = absolute(dataDirectory);
    return {absolute(application), data + "/storage", data + "/cache", data + "/stores"};
}

} // namespace brisko
