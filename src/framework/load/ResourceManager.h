#pragma once

#include "platform/content/Content.h"
#include "platform/core/Callback.h"

#include <QStringList>

#include <functional>

namespace brisko {

class ByteDecoder;

struct LoadResult {
    /// The address that was loaded.
    QString id;
    Content content;
};

/// Loads pictures and clips by address. Requests for an address that is already on its way share that load.
class ResourceManager {
public:
    using Completion = Callback<void(const LoadResult&)>;
    using Failure = Callback<void(const QString& url)>;

    /// Completes at once when the address is cached. Whether the result is cached is up to the last request that
    /// joined. A file that cannot be decoded is a failure.
    static void loadItem(const QString& url, const Completion& complete = {}, bool useCache = false,
                         const Failure& failed = {});
    /// The batch lists each address's content.
    static void loadItems(const QStringList& urls, const Callback<void(const ByteDecoder&)>& complete = {});
    /// Registers the pictures of the package at `url` as a class library.
    static void loadLibrary(const QString& url, const QString& libraryName);

    static bool hasLoaded(const QString& url);
    /// Tests false when nothing is cached.
    static Content getResource(const QString& url);
    /// Caches content that is made when it is first read.
    static void addFactory(const QString& url, std::function<Content()> factory);
};

} // namespace brisko
