#pragma once

#include "services/download/DownloadQueue.h"

#include <QSet>

namespace brisko {

/// Downloads files into the storage folder without telling anyone.
class AutoFileManager : public DownloadQueue {
public:
    static bool haveDownloadToLocal(const QString& path);
    /// Absolute; none when the storage folder lacks the file.
    static std::optional<QString> getStorageFilePath(const QString& path);
    /// False only when the storage folder has the file and the bundle does not.
    static bool getPathValueInTwo(const QString& path);

    /// Does nothing while downloads are not allowed.
    void addFile(DownloadItem item);

private:
    void begin(const DownloadItem& item) override;

    QSet<QString> handled_;
};

} // namespace brisko
