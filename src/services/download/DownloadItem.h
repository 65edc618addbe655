#pragma once

#include "platform/content/Content.h"
#include "platform/core/Callback.h"

#include <QString>

namespace brisko {

/// A file to fetch from the operator's resource address.
struct DownloadItem {
    /// A path relative to the resource address. Each of its characters is part of a name, "%", "?" and "#" too, as
    /// in a path of the storage folder.
    QString fromUrl;
    /// Relative to the storage folder.
    QString toPath;
    /// Called by ImageFileManager alone, and only on success.
    Callback<void(const DownloadItem&, const Content&)> onComplete;
    /// The caller's own; carried along untouched.
    QString id;
    int index = 0;
};

} // namespace brisko
