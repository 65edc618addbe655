#pragma once

#include "platform/core/Callback.h"

#include <QString>

namespace brisko {

/// Remembers the logical path behind each resolved address.
class ResourcePathMap {
public:
    static void addPath(const QString& logicalPath, const QString& address);
    /// The address itself when none is recorded.
    static QString getPath(const QString& address);
    static void clear();
};

/// A hook that may rewrite every address just before it is fetched.
struct ResourcePathConverter {
    static inline Callback<QString(const QString& address)> converterExcute;
};

} // namespace brisko
