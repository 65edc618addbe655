#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

namespace brisko {

struct FetchResult {
    QByteArray bytes;
    /// Empty on success.
    QString error;

    bool ok() const { return error.isEmpty(); }
};

/// Gets the bytes at a resource address, which is a web address, an absolute path below the application's folders or
/// a path relative to the bundle. `progress` hears the bytes loaded and the bytes in all. Both are called between
/// frames, never from inside this call.
void fetchResource(const QString& url, const Callback<void(const FetchResult&)>& done,
                   const Callback<void(qint64, qint64)>& progress = {});

} // namespace brisko
