/*
 * Lends out overlay views, each with four loaders of its own. show() and showLoadLocalFile() take
 * a view from the cache or make one, open it as a pop-up and start a loader, whose reports pass
 * through wrapped callbacks to the caller and to the indicator. When the loader is done, finish()
 * closes the overlay and puts the view back for the next caller. addDownloadItem() and
 * downloadImage() just hand an item to a downloader, without opening the overlay.
 */
#include "components/busy/ResourceLoadingView.h"

#include "components/busy/BaseLoadingIndicator.h"
#include "framework/ui/managers/PopUpManager.h"
#include "model/locale/LocaleManager.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"
#include "services/StageManager.h"
#include "services/download/AutoFileManager.h"
#include "services/download/ImageFileManager.h"

namespace brisko {
namespace {

constexpr double SHADE_ALPHA = 0.5;

// Holds views that are not in use: take() removes a view and finish() puts it back, so two running
// loads do not share one.
std::vector<Ref<ResourceLoadingView>>& instanceCache() {
    return immortal<std::vector<Ref<ResourceLoadingView>>>();
}

} // namespace

Ref<ResourceLoadingView> ResourceLoadingView::show(std::shared_ptr<QueueList> items, const QueueCallbacks& callbacks) {
    // With nothing to load, the caller is told at once and gets null, so the result must be
    // checked before use.
    if (!items || items->empty()) {
        callbacks.onAllComplete();
        return nullptr;
    }
    Ref<ResourceLoadingView> view = take();
    view->loadQueue(std::move(items), callbacks);
    return view;
}

Ref<ResourceLoadingView> ResourceLoadingView::showLoadLocalFile(std::vector<StorageItem> items,
                                                                const LocalFileManager::Callbacks& callbacks) {
    if (items.empty()) {
        callbacks.onAllComplete();
        return nullptr;
    }
    Ref<ResourceLoadingView> view = take();
    view->loadStored(std::move(items), callbacks);
    // When the files were already at hand, the view has finished by now and is back in the cache.
    return view;
}

Ref<ResourceLoadingView> ResourceLoadingView::addDownloadItem(DownloadItem item) {
    Ref<ResourceLoadingView> view = take();
    view->silentDownloader_->addFile(std::move(item));
    return view;
}

Ref<ResourceLoadingView> ResourceLoadingView::downloadImage(DownloadItem item) {
    Ref<ResourceLoadingView> view = take();
    view->pictureDownloader_->addQueue(std::move(item));
    return view;
}

Ref<ResourceLoadingView> ResourceLoadingView::take() {
    if (instanceCache().empty())
        return make<ResourceLoadingView>();
    Ref<ResourceLoadingView> view = instanceCache().back();
    instanceCache().pop_back();
    return view;
}

void ResourceLoadingView::onCreated() {
    Sprite::onCreated();
    graphics().lineStyle(1).beginFill(0x000000, SHADE_ALPHA).drawRect(0, 0, WIDTH, HEIGHT).endFill();
    indicator_ = addNew<BaseLoadingIndicator>();
    // Only x is set here, as the indicator's constructor has already set y.
    indicator_->setX(StageManager::getNormalWidth() / 2);
    queueLoader_ = make<MiniQueueLoader>();
    silentDownloader_ = make<AutoFileManager>();
    pictureDownloader_ = make<ImageFileManager>();
    storageLoader_ = make<LocalFileManager>();
}

void ResourceLoadingView::loadQueue(std::shared_ptr<QueueList> items, const QueueCallbacks& caller) {
    // A copy in which two callbacks are replaced by handlers that call the caller's own and also
    // update or close the overlay; whatever else it holds stays the caller's.
    QueueCallbacks callbacks = caller;
    callbacks.onAllComplete = {this, [this, caller] { finish(caller.onAllComplete); }};
    callbacks.onProgress = {this, [this, caller](const QueueProgress& progress, const QueueItem& item) {
                                caller.onProgress(progress, item);
                                indicator_->setValue(progress.percent());
                                showInfo(item.info);
                            }};
    // Reads the first item before the list is moved into the loader.
    open(items->front().info);
    queueLoader_->startQueue(std::move(items), callbacks);
}

void ResourceLoadingView::loadStored(std::vector<StorageItem> items, const LocalFileManager::Callbacks& caller) {
    LocalFileManager::Callbacks callbacks = caller;
    callbacks.onAllComplete = {this, [this, caller] { finish(caller.onAllComplete); }};
    callbacks.onProgress = {this, [this, caller](int total, int begun, const StorageItem& item) {
                                caller.onProgress(total, begun, item);
                                if (parent()) // The last report comes after the overlay has closed.
                                    showInfo(item.info);
                            }};
    open(items.front().info);
    storageLoader_->loadLocalFiles(std::move(items), callbacks);
}

/// Before the loader starts: a list of files that it already holds ends within that call.
void ResourceLoadingView::open(const QString& info) {
    showInfo(info);
    PopUpManager::addPopUp(this);
    PopUpManager::centerPopUp(this);
}

void ResourceLoadingView::showInfo(const QString& info) {
    indicator_->setLabel(tr("common.loadingInfoPrefix") + info);
}

void ResourceLoadingView::finish(const Callback<>& onAllComplete) {
    // The caller's handler runs while this view is still out of the cache, so a load that it
    // starts gets another view.
    runGuarded(onAllComplete);
    indicator_->setLabel("");
    indicator_->setValue(0);
    PopUpManager::removePopUp(this);
    // Comes last, after label and progress are reset, since from here on take() may hand the view
    // out again.
    instanceCache().emplace_back(this);
}

} // namespace brisko
