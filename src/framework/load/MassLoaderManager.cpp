#include "framework/load/MassLoaderManager.h"

#include "framework/load/Fetch.h"
#include "platform/core/Diagnostics.h"

namespace brisko {

void MassLoaderManager::start(MassLoader& batch, std::shared_ptr<MassLoaderInfo> record) {
    queue_.push_back({&batch, std::move(record)});
    fillSlots();
}

void MassLoaderManager::fillSlots() {
    while (idleSlots_ > 0 && !queue_.empty()) {
        --idleSlots_;
        fetch(queue_.front());
        queue_.pop_front();
    }
}

void MassLoaderManager::fetch(const Job& job) {
    const auto done = [this, job](const FetchResult& result) {
        runGuarded([&] { result.ok() ? job.batch->ok(*job.record, result.bytes) : job.batch->failed(*job.record); });
        ++idleSlots_;
        fillSlots();
    };
    const auto progress = [job](qint64 loaded, qint64 total) {
        job.record->bytesLoaded = loaded;
        job.record->bytesTotal = total;
        job.batch->schedule();
    };
    fetchResource(job.record->url, {this, done}, {this, progress});
}

} // namespace brisko
