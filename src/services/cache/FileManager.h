#pragma once

#include "platform/io/File.h"

namespace brisko::mobile {

/// The local copies of fetched resources. A `path` is relative to the cache folder or the bundle, a `file` is
/// absolute. Whatever leads outside the application's folders does not exist and cannot be written.
class FileManager {
public:
    /// Ends in "/".
    static QString cacheFilePath();

    static bool saveCacheFile(const QString& path, const QByteArray& bytes);
    static std::optional<QByteArray> readCacheFile(const QString& path);

    static std::optional<File> getCacheFile(const QString& path);
    static std::optional<File> getAppFile(const QString& path);
    /// The cached copy wins over the bundle's.
    static std::optional<File> getLocalFile(const QString& path);
    static bool isExistInCache(const QString& path);
    static bool isExistInLocal(const QString& path);

    static bool isFileExist(const QString& file);
    /// A failure is logged and leaves no partial file.
    static bool saveFile(const QString& file, const QByteArray& bytes);
    static std::optional<QByteArray> readFile(const QString& file);
    /// Answers at once when the file does not exist.
    static void readFileAsync(const QString& file, const Callback<void(const std::optional<QByteArray>&)>& done);
};

} // namespace brisko::mobile
