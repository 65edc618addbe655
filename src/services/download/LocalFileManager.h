#pragma once

#include "platform/content/Content.h"
#include "platform/core/Callback.h"

#include <QHash>
#include <QString>

#include <optional>
#include <vector>

namespace brisko {

struct StorageItem {
    /// Relative to the storage folder.
    QString url;
    /// A label for progress displays.
    QString info;
    /// The caller's own; carried along untouched.
    QString id;
    int index = 0;
};

/// Loads files from the storage folder one after another; the read in flight keeps it alive. A file that cannot be
/// decoded or fails its digest is deleted, so that it is downloaded anew.
class LocalFileManager : public Object {
public:
    struct Callbacks {
        Callback<void(const StorageItem&, const Content&)> onItemComplete;
        Callback<> onAllComplete;
        /// `begun` counts the current item. Called once more after `onAllComplete`.
        Callback<void(int total, int begun, const StorageItem&)> onProgress;
        Callback<void(const StorageItem&, const QString& message)> onItemFailed;
    };

    /// A list that is still loading is abandoned.
    void loadLocalFiles(std::vector<StorageItem> items, Callbacks callbacks = {});

    /// Script mode: hand over the bytes instead of a picture or a clip.
    bool isLoadLuaFile = false;

private:
    void next();
    void finishList();
    void finishItem(const StorageItem& item, const std::optional<QByteArray>& bytes);
    Content decode(const QByteArray& bytes) const;

    std::vector<StorageItem> items_;
    std::size_t begun_ = 0;
    Callbacks callbacks_;
    QHash<QString, QByteArray> held_;
    /// Tells the results of an abandoned list from those of the current one.
    int generation_ = 0;
};

} // namespace brisko
