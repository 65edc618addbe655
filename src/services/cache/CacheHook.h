#pragma once

class QByteArray;
class QString;

namespace brisko {

/// Fills the cache with what the loaders fetch from the network, and takes out what they then reject.
class CacheHook {
public:
    /// Subscribes to the loaders' bus keys, once at start-up.
    static void install();

private:
    static void onResourceLoaded(const QString& address, const QByteArray& bytes);
    static void onResourceRejected(const QString& address);
};

} // namespace brisko
