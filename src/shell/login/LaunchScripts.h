#pragma once

#include "services/download/LocalFileManager.h"

namespace brisko {

struct DownloadItem;

/// Gathers the scripts that the operator's settings name for this version, and runs them once all have arrived.
class LaunchScripts : public Object {
public:
    /// Returns at once; the start-up does not wait for the scripts.
    void start();

private:
    void gather(const QStringList& items);
    void loadStored();

    std::vector<StorageItem> stored_;
};

} // namespace brisko
