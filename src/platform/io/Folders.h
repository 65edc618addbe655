#pragma once

#include <QString>

namespace brisko {

/// The folders that the client may touch: absolute paths without a trailing slash.
struct Folders {
    /// The bundle. Never written.
    QString application;
    /// Downloaded pictures and scripts.
    QString storage;
    /// Copies of fetched resources.
    QString cache;
    /// The per-key stores. Out of File's reach, so that no download can replace a saved setting.
    QString stores;

    /// The executable's own directory and the user's XDG folders, until others are installed.
    static const Folders& current();
    static void install(Folders folders);

    /// Keeps everything that is written below `dataDirectory`.
    static Folders below(const QString& dataDirectory, const QString& application);
};

} // namespace brisko
