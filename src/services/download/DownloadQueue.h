#pragma once

#include "services/download/DownloadItem.h"

#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace brisko {

class File;

/// What the downloaders share: a queue that is worked through one item at a time. The read or download that it waits
/// for keeps it alive, so that when the network drops that download, as at exit, the queue and its items go too.
class DownloadQueue : public Object {
public:
    /// False without a resource address, and while this version is under store review.
    static bool canDownload();

protected:
    using Bytes = std::optional<QByteArray>;

    /// Starts the queue when it is idle.
    void enqueue(DownloadItem item);
    /// Replaces the waiting items and drops the result of the download in flight.
    void restart(const std::vector<DownloadItem>& items);
    /// Calls the owner, whose errors do not stop the queue. False when the owner has restarted it meanwhile.
    bool notify(const std::function<void()>& call);
    /// Ends the current item and begins the next.
    void next();

    /// Must lead to exactly one next(). What it waits for holds the queue.
    virtual void begin(const DownloadItem& item) = 0;
    virtual void onIdle() {}

    /// `done` gets nothing when the download failed.
    void download(const DownloadItem& item, const Callback<void(const Bytes&)>& done);
    /// The item's file in the storage folder: invalid when its path leads outside.
    static File targetOf(const DownloadItem& item);
    /// A failure is logged and leaves no partial file.
    static void store(const File& target, const QByteArray& bytes);

private:
    std::deque<DownloadItem> queue_;
    bool busy_ = false;
    int generation_ = 0;
};

} // namespace brisko
