/*
 * Keeps the cache in step with what the loaders report: loaded bytes are saved, and the cached
 * file of a rejected address is removed. Files loaded before install() are not saved.
 */
#include "services/cache/CacheHook.h"

#include "framework/load/LoadKeys.h"
#include "framework/load/ResourcePathMap.h"
#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "services/ResourcePath.h"
#include "services/cache/FileManager.h"
#include "services/cache/ResourceUpdater.h"

namespace brisko {
namespace {

bool mustStayFresh(const QString& address) {
    return address.indexOf("settings.xml") > 0 || address == ResourcePath::getUpdateRes("clientResourceConfig.csv");
}

/// Such an address already names a file on the device, usually the cached copy itself.
bool isAbsolutePath(const QString& address) {
    return address.startsWith('/');
}

} // namespace

void CacheHook::install() {
    EventBus::add(BYTE_LOADED, &onResourceLoaded);
    EventBus::add(BYTE_REJECTED, &onResourceRejected);
}

void CacheHook::onResourceLoaded(const QString& address, const QByteArray& bytes) {
    // An absolute address was read from the device, so saving it again would gain nothing.
    if (bytes.isEmpty() || mustStayFresh(address) || isAbsolutePath(address))
        return;
    // An existing copy is overwritten only when the updater calls it dirty.
    if (!ResourceUpdater::isDirty(address) && mobile::FileManager::isExistInLocal(address))
        return;
    if (!mobile::FileManager::saveCacheFile(address, bytes))
        return;
    // Reached only after a successful save, so a failed write does not mark the resource as up to
    // date.
    ResourceUpdater::setResourceLatest(address);
    Logger::getLogger().debug("save file in cache:: ", address, ResourcePathMap::getPath(address));
}

void CacheHook::onResourceRejected(const QString& address) {
    const QString cache = mobile::FileManager::cacheFilePath();
    // The address may be the cached copy's full path, whose cache folder is cut off first.
    File::inCache(address.startsWith(cache) ? address.mid(cache.size()) : address).remove();
}

} // namespace brisko
