#pragma once

#include "services/download/DownloadQueue.h"

#include <vector>

namespace brisko {

/// Downloads a list of files that the bundle lacks. The bundle is read-only, so they go into the cache, where the
/// resource paths find them under the same names.
class FileManager : public DownloadQueue {
public:
    struct Callbacks {
        Callback<void(const DownloadItem&)> onItemComplete;
        Callback<> onAllComplete;
        /// `begun` counts the current item.
        Callback<void(int total, int begun, const DownloadItem&)> onProgress;
        Callback<void(const DownloadItem&)> onItemFailed;
    };

    /// A queue that is still running is abandoned.
    void startQueue(const std::vector<DownloadItem>& items, Callbacks callbacks = {});

private:
    void begin(const DownloadItem& item) override;
    void onIdle() override { callbacks_.onAllComplete(); }
    void finish(const DownloadItem& item, bool succeeded);

    Callbacks callbacks_;
    int total_ = 0;
    int begun_ = 0;
};

} // namespace brisko
