#include "framework/load/MassLoaderManager.h"

#include "framework/load/Fetch.h"
#include "platform/core/Diagnostics.h"

namespace brisko {

void MassLoaderManager::start(Record record) {
    queue_.push_back(std::move(record));
    fillSlots();
}

void MassLoaderManager::fillSlots() {
    while (idleSlots_ > 0 && !queue_.empty()) {
        --idleSlots_;
        fetch(queue_.front());
        queue_.pop_front();
    }
}

void MassLoaderManager::fetch(const Record& record) {
    const auto done = [this, record](const FetchResult& result) {
        runGuarded([&] { result.ok() ? record->link->ok(*record, result.bytes) : record->link->failed(*record); });
        ++idleSlots_;
        fillSlots();
    };
    const auto progress = [record](qint64 loaded, qint64 total) {
        record->bytesLoaded = loaded;
        record->bytesTotal = total;
        record->link->schedule();
    };
    fetchResource(record->url, {this, done}, {this, progress});
}

} // namespace brisko
