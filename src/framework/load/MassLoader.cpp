/*
 * Counts a batch of records down to its completion. start() hands the records to
 * MassLoaderManager, which answers through ok() or failed(), and failed() ends in ok() without
 * data, so that both count down alike.
 */
#include "framework/load/MassLoader.h"

#include "framework/load/LoadFailure.h"
#include "framework/load/LoadKeys.h"
#include "framework/load/MassLoaderManager.h"
#include "framework/mvc/EventBus.h"
#include "platform/core/Diagnostics.h"

namespace brisko {

void MassLoader::add(const QString& recordUrl, const QString& recordId) {
    added_.push_back(std::make_shared<MassLoaderInfo>(MassLoaderInfo{.url = recordUrl, .id = recordId}));
    if (automaticStart_)
        start();
}

void MassLoader::start() {
    // Earlier results are dropped only when nothing is on its way; otherwise the new records join
    // the running round.
    if (waitCount_ == 0)
        list.clear();
    waitCount_ += added_.size();
    if (waitCount_ == 0)
        return complete(*this);
    for (const auto& record : std::exchange(added_, {})) {
        record->link = this;
        started_.push_back(record);
        MassLoaderManager::getInstance().start(record);
    }
}

void MassLoader::ok(const MassLoaderInfo& record, const std::optional<QByteArray>& data) {
    if (data)
        runGuarded([&] { EventBus::dispatch(BYTE_LOADED, record.url, *data); });
    list[record.id] = data;
    runGuarded([&] { schedule(); });
    if (--waitCount_ > 0)
        return;
    started_.clear();
    id = record.id;
    url = record.url;
    content = data;
    complete(*this);
}

void MassLoader::failed(const MassLoaderInfo& record) {
    reportLoadFailure("MassLoader", "load failed ", record.url);
    ok(record, std::nullopt);
}

void MassLoader::schedule() const {
    double filesLoaded = 0;
    for (const auto& record : started_) {
        // A record of unknown size counts as 0: with one file loaded, one half loaded and one
        // unknown, the fraction is 1.5 / 3 = 0.5.
        if (record->bytesTotal > 0)
            filesLoaded += std::min(1.0, double(record->bytesLoaded) / double(record->bytesTotal));
    }
    progress(filesLoaded / double(started_.size()));
}

} // namespace brisko
