/*
 * Hands waiting records to at most seven fetches at a time. A finished fetch gives back its slot
 * and calls fillSlots() again, which keeps the queue moving.
 */
#include "framework/load/MassLoaderManager.h"

#include "framework/load/Fetch.h"
#include "platform/core/Diagnostics.h"

namespace brisko {

void MassLoaderManager::start(Record record) {
    // Read before the next line moves the record away.
    const Ref<MassLoader> batch = record->link.get();
    queue_.push_back({std::move(record), batch});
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
    // Holds the record alone, whose link is weak; the job held by the other callback keeps the
    // batch alive.
    const auto progress = [record = job.record](qint64 loaded, qint64 total) {
        record->bytesLoaded = loaded;
        record->bytesTotal = total;
        if (const MassLoader* batch = record->link)
            batch->schedule();
    };
    fetchResource(job.record->url, {this, done}, {this, progress});
}

} // namespace brisko
