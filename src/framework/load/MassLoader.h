#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace brisko {

class MassLoader;

struct MassLoaderInfo {
    QString url;
    QString id;
    /// Set when the record is handed over. The batch keeps its records, so this does not keep the batch alive.
    Weak<MassLoader> link;
    qint64 bytesLoaded = 0;
    /// 0 while unknown.
    qint64 bytesTotal = 0;
    /// Only carried: the pool serves records in the order of their arrival.
    int priority = 10;
};

/// A batch of files to fetch side by side. It completes once all have arrived or failed, and can be used again. Its
/// records that wait or are fetched keep it alive until then; dropped with them, as at exit, it goes too.
class MassLoader : public Object {
public:
    explicit MassLoader(bool automaticStart = true) : automaticStart_(automaticStart) {}

    void add(const QString& url, const QString& id);
    /// Hands over the records added since the last start. An empty batch completes at once.
    void start();

    Callback<void(const MassLoader&)> complete;
    /// Hears a fraction from 0 to 1.
    Callback<void(double)> progress;
    /// Each record's bytes by id; nothing for a failed record.
    std::map<QString, std::optional<QByteArray>> list;
    /// Of the record that finished last.
    QString id;
    QString url;
    std::optional<QByteArray> content;

private:
    friend class MassLoaderManager;

    void ok(const MassLoaderInfo& record, const std::optional<QByteArray>& data);
    void failed(const MassLoaderInfo& record);
    /// Reports the progress.
    void schedule() const;

    bool automaticStart_;
    std::vector<std::shared_ptr<MassLoaderInfo>> added_;
    std::vector<std::shared_ptr<MassLoaderInfo>> started_;
    std::size_t waitCount_ = 0;
};

} // namespace brisko
