/*
 * Works through a shared list one item at a time. takeNext() starts a fetch, finishItem() turns
 * its answer into a call of onComplete() or onIO_Error(), and then takeNext() runs again until the
 * list is empty. Each startQueue() raises generation_, and answers that carry an older number are
 * dropped.
 */
#include "framework/load/MiniQueueLoader.h"

#include "framework/load/Fetch.h"
#include "framework/load/LoadFailure.h"
#include "framework/load/LoadKeys.h"
#include "framework/load/XOR.h"
#include "framework/mvc/EventBus.h"
#include "platform/core/Diagnostics.h"

namespace brisko {

void MiniQueueLoader::startQueue(std::shared_ptr<QueueList> list, QueueCallbacks callbacks) {
    ++generation_;
    loadList_ = list ? std::move(list) : std::make_shared<QueueList>();
    callbacks_ = std::move(callbacks);
    totalCount_ = static_cast<int>(loadList_->size());
    takeNext();
}

void MiniQueueLoader::takeNext() {
    if (loadList_->empty())
        return onAllComplete();
    currentItem_ = std::move(loadList_->front());
    loadList_->pop_front();

    const auto done = [this, alive = Ref(this), generation = generation_](const FetchResult& result) {
        if (generation == generation_)
            runGuarded([&] { finishItem(result); });
        if (generation == generation_) // A callback may have started another queue.
            takeNext();
    };
    const auto progress = [this, generation = generation_](qint64 loaded, qint64 total) {
        // With 5 items at the start and 3 still waiting, the ordinal is 5 - 3 = 2, so the second
        // file is on its way.
        if (generation == generation_)
            onProgress({totalCount_, totalCount_ - static_cast<int>(loadList_->size()), total, loaded});
    };
    fetchResource(currentItem_.url, {this, done}, {this, progress});
}

void MiniQueueLoader::finishItem(const FetchResult& result) {
    if (!result.ok())
        return onIO_Error(result.error);

    // A copy, because a callback may start another queue, which overwrites currentItem_ while this
    // item is still in use.
    QueueItem item = currentItem_;
    EventBus::dispatch(BYTE_LOADED, item.url, result.bytes);
    item.bytes = result.bytes;
    XOR::decodeIfScrambled(item.bytes, item.encrypt);
    if (item.requireBytes)
        return onComplete(item, {.bytes = item.bytes});

    const Content content =
        Content::decode(item.bytes, item.isCode ? Content::Verify::Everything : Content::Verify::Packages);
    if (content)
        return onComplete(item, content);
    // BYTE_LOADED has already gone out for these bytes, so listeners must also hear that they did
    // not decode. A failed fetch announces neither.
    EventBus::dispatch(BYTE_REJECTED, item.url);
    onIO_Error(content.error);
}

void MiniQueueLoader::onComplete(const QueueItem& item, const Content& content) {
    callbacks_.onItemComplete(item, content);
}

void MiniQueueLoader::onProgress(const QueueProgress& progress) {
    callbacks_.onProgress(progress, currentItem_);
}

void MiniQueueLoader::onAllComplete() {
    callbacks_.onAllComplete();
}

void MiniQueueLoader::onIO_Error(const QString& message) {
    const QueueItem item = currentItem_;
    reportLoadFailure("MiniQueueLoader", message, item.url);
    callbacks_.onItemFailed(item, message);
}

} // namespace brisko
