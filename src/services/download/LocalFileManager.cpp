#include "services/download/LocalFileManager.h"

#include "platform/core/Diagnostics.h"
#include "platform/io/File.h"

namespace brisko {

void LocalFileManager::loadLocalFiles(std::vector<StorageItem> items, Callbacks callbacks) {
    const Ref<Object> alive = this;
    ++generation_;
    items_ = std::move(items);
    begun_ = 0;
    callbacks_ = std::move(callbacks);
    next();
}

void LocalFileManager::next() {
    if (begun_ == items_.size())
        return finishList();
    const StorageItem item = items_[begun_++];
    const auto read = [this, item, alive = Ref(this),
                       generation = generation_](const std::optional<QByteArray>& bytes) {
        if (generation == generation_)
            runGuarded([&] { finishItem(item, bytes); });
        if (generation == generation_) // A callback may have started another list.
            next();
    };
    runGuarded([&] { callbacks_.onProgress(static_cast<int>(items_.size()), static_cast<int>(begun_), item); });
    if (held_.contains(item.url))
        read(held_.value(item.url));
    else
        File::inStorage(item.url).readAsync({this, read});
}

void LocalFileManager::finishList() {
    const Callbacks callbacks = callbacks_;
    const int total = static_cast<int>(items_.size());
    const StorageItem last = items_.empty() ? StorageItem() : items_.back();
    callbacks.onAllComplete();
    callbacks.onProgress(total, total, last);
}

void LocalFileManager::finishItem(const StorageItem& item, const std::optional<QByteArray>& bytes) {
    if (!bytes)
        return callbacks_.onItemFailed(item, "File not exists");
    const Content content = decode(*bytes);
    if (!content) {
        File::inStorage(item.url).remove();
        return callbacks_.onItemFailed(item, content.error);
    }
    held_.insert(item.url, *bytes);
    if (content.library)
        return callbacks_.onItemFailed(item, "The file is neither a picture nor a clip");
    callbacks_.onItemComplete(item, content);
}

Content LocalFileManager::decode(const QByteArray& bytes) const {
    return isLoadLuaFile ? Content::verifyScript(bytes) : Content::decode(bytes);
}

} // namespace brisko
