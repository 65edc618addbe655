#include "services/download/FileManager.h"

#include "services/cache/FileManager.h"

namespace brisko {

void FileManager::startQueue(const std::vector<DownloadItem>& items, Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    total_ = static_cast<int>(items.size());
    begun_ = 0;
    restart(items);
}

void FileManager::begin(const DownloadItem& item) {
    if (!notify([&] { callbacks_.onProgress(total_, ++begun_, item); }))
        return;
    if (mobile::FileManager::isExistInLocal(item.toPath))
        return finish(item, true);
    if (!File::inCache(item.toPath).isValid())
        return finish(item, false);
    download(item, {this, [this, item](const Bytes& bytes) {
                        finish(item, bytes && mobile::FileManager::saveCacheFile(item.toPath, *bytes));
                    }});
}

void FileManager::finish(const DownloadItem& item, bool succeeded) {
    if (notify([&] { (succeeded ? callbacks_.onItemComplete : callbacks_.onItemFailed)(item); }))
        next();
}

} // namespace brisko
