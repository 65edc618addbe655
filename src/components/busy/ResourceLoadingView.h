#pragma once

#include "framework/load/MiniQueueLoader.h"
#include "platform/display/Sprite.h"
#include "services/download/DownloadItem.h"
#include "services/download/LocalFileManager.h"

namespace brisko {

class AutoFileManager;
class BaseLoadingIndicator;
class ImageFileManager;

/// A shade with a spinner that covers the screen while a list of files loads, and the owner of one loader of each
/// kind. Overlays are pooled; each entry point returns the one that it used.
class ResourceLoadingView : public Sprite {
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    /// An empty list completes at once, without an overlay.
    static Ref<ResourceLoadingView> show(std::shared_ptr<QueueList> items, const QueueCallbacks& callbacks = {});
    static Ref<ResourceLoadingView> showLoadLocalFile(std::vector<StorageItem> items,
                                                      const LocalFileManager::Callbacks& callbacks = {});

    /// These two show nothing and do not give their overlay back, so downloads run side by side.
    static Ref<ResourceLoadingView> addDownloadItem(DownloadItem item);
    static Ref<ResourceLoadingView> downloadImage(DownloadItem item);

    double width() const override { return WIDTH; }
    double height() const override { return HEIGHT; }
    BaseLoadingIndicator* indicator() const { return indicator_; }

protected:
    void onCreated() override;

private:
    static Ref<ResourceLoadingView> take();

    void loadQueue(std::shared_ptr<QueueList> items, const QueueCallbacks& caller);
    void loadStored(std::vector<StorageItem> items, const LocalFileManager::Callbacks& caller);
    void open(const QString& info);
    void showInfo(const QString& info);
    void finish(const Callback<>& onAllComplete);

    BaseLoadingIndicator* indicator_ = nullptr;
    Ref<MiniQueueLoader> queueLoader_;
    Ref<AutoFileManager> silentDownloader_;
    Ref<ImageFileManager> pictureDownloader_;
    Ref<LocalFileManager> storageLoader_;
};

} // namespace brisko
