#pragma once

#include "platform/content/Content.h"
#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <deque>
#include <memory>

namespace brisko {

struct FetchResult;

struct QueueItem {
    /// The caller's name for the item.
    QString id;
    QString url;
    /// Descramble the bytes in the descrambling mode.
    bool encrypt = true;
    /// Hand over the bytes without decoding them.
    bool requireBytes = false;
    /// An art library or a clip: used only when the digest list has it.
    bool isCode = false;
    /// A label for progress displays.
    QString info;
    QString resourceVersion;
    /// Set by the loader: the fetched bytes, descrambled.
    QByteArray bytes;
};

/// Shared between caller and loader, so that items appended while the queue runs are loaded too.
using QueueList = std::deque<QueueItem>;

struct QueueProgress {
    /// The length of the list when the queue started.
    int total = 0;
    /// `total` less the items still waiting: zero or less after items were appended.
    int ordinal = 0;
    qint64 bytesTotal = 0;
    qint64 bytesLoaded = 0;

    /// Of the current file; 0 while its size is unknown.
    int percent() const { return bytesTotal > 0 ? static_cast<int>(bytesLoaded * 100 / bytesTotal) : 0; }
};

struct QueueCallbacks {
    Callback<void(const QueueItem&, const Content&)> onItemComplete;
    Callback<> onAllComplete;
    Callback<void(const QueueProgress&, const QueueItem&)> onProgress;
    Callback<void(const QueueItem&, const QString& message)> onItemFailed;
};

/// Fetches and decodes a list of files strictly one after another. A failure never stops the queue. The fetch in flight
/// keeps the loader alive.
class MiniQueueLoader : public Object {
public:
    /// Takes the first item before it returns. A queue that is still running is abandoned.
    void startQueue(std::shared_ptr<QueueList> list, QueueCallbacks callbacks = {});

protected:
    virtual void onComplete(const QueueItem& item, const Content& content);
    virtual void onProgress(const QueueProgress& progress);
    virtual void onAllComplete();
    virtual void onIO_Error(const QString& message);

private:
    void takeNext();
    void finishItem(const FetchResult& result);

    std::shared_ptr<QueueList> loadList_;
    QueueItem currentItem_;
    int totalCount_ = 0;
    QueueCallbacks callbacks_;
    /// Tells the results of an abandoned queue from those of the running one.
    int generation_ = 0;
};

} // namespace brisko
