#pragma once

#include "services/download/DownloadQueue.h"

#include <QHash>

namespace brisko {

/// Hands over pictures or scripts from the storage folder, and downloads those that it lacks. Only a picture that
/// decodes, or a script on the digest list, is stored; a stored copy that has gone bad is replaced.
class ImageFileManager : public DownloadQueue {
public:
    /// An item that fails ends without a call. Whether downloads are allowed is the caller's to check.
    void addQueue(DownloadItem item) { enqueue(std::move(item)); }

    /// Script mode: hand over the bytes instead of a picture.
    bool isLoadLuaFile = false;
    /// Called each time the queue runs empty.
    Callback<> onAllCompleteFunc;

private:
    void begin(const DownloadItem& item) override;
    void onIdle() override { onAllCompleteFunc(); }

    void useStored(const DownloadItem& item, const File& target, const Bytes& bytes);
    void useDownloaded(const DownloadItem& item, const File& target, const Bytes& bytes);
    Content accept(const DownloadItem& item, const Bytes& bytes);
    void deliver(const DownloadItem& item, const Content& content);

    QHash<QString, QByteArray> held_;
};

} // namespace brisko
