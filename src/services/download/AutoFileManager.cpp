#include "services/download/AutoFileManager.h"

#include "platform/io/File.h"

namespace brisko {

bool AutoFileManager::haveDownloadToLocal(const QString& path) {
    return File::inStorage(path).exists();
}

std::optional<QString> AutoFileManager::getStorageFilePath(const QString& path) {
    return haveDownloadToLocal(path) ? std::optional(File::inStorage(path).nativePath()) : std::nullopt;
}

bool AutoFileManager::getPathValueInTwo(const QString& path) {
    return File::inApplication(path).exists() || !haveDownloadToLocal(path);
}

void AutoFileManager::addFile(DownloadItem item) {
    if (canDownload())
        enqueue(std::move(item));
}

void AutoFileManager::begin(const DownloadItem& item) {
    if (handled_.contains(item.toPath))
        return next();
    handled_.insert(item.toPath);

    const File target = targetOf(item);
    if (!target.isValid() || target.exists())
        return next();
    download(item, {this, [this, target](const Bytes& bytes) {
                        if (bytes)
                            store(target, *bytes);
                        next();
                    }});
}

} // namespace brisko
