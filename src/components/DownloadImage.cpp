/*
 * Extends an image's loading with a second attempt: an address that fails is downloaded, and the
 * result is shown if the image still wants it. Each callback compares its address with the current
 * source, since the source can change while a file is on its way.
 */
#include "components/DownloadImage.h"

#include "components/busy/ResourceLoadingView.h"
#include "framework/load/ResourceManager.h"
#include "framework/load/ResourcePathMap.h"
#include "services/ResourcePath.h"
#include "services/download/FileManager.h"

namespace brisko {

void DownloadImage::onLoadcomplete(const LoadResult& result) {
    // The same file may have been loaded under a longer address: with a version, or from the cache folder.
    if (!source().text().isEmpty() && result.id.contains(source().text()))
        showContent(result.content);
}

void DownloadImage::onLoadFailed(const QString& address) {
    if (address == source().text() && address != ResourcePath::refusedAddress && FileManager::canDownload()) {
        const QString path = ResourcePathMap::getPath(address);
        ResourceLoadingView::downloadImage(
            {.fromUrl = path, .toPath = path, .onComplete = {this, &DownloadImage::onDownloaded}, .id = address});
    }
    // Runs whether or not a download has begun, so the base class always hears of the failure.
    BitmapImage::onLoadFailed(address);
}

void DownloadImage::onDownloaded(const DownloadItem& item, const Content& content) {
    // Prefers the resource manager's copy if it has one by now; otherwise the content just
    // downloaded is used.
    if (item.id == source().text())
        showContent(ResourceManager::hasLoaded(item.id) ? ResourceManager::getResource(item.id) : content);
}

} // namespace brisko
