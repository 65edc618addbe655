#include "services/download/ImageFileManager.h"

#include "framework/log/Logger.h"
#include "platform/io/File.h"

namespace brisko {

void ImageFileManager::begin(const DownloadItem& item) {
    if (held_.contains(item.toPath))
        return deliver(item, accept(item, held_.value(item.toPath)));
    const File target = targetOf(item);
    if (!target.isValid())
        return next();
    if (target.exists())
        target.readAsync({this, [=, this, alive = Ref(this)](const Bytes& bytes) { useStored(item, target, bytes); }});
    else
        useStored(item, target, std::nullopt);
}

void ImageFileManager::useStored(const DownloadItem& item, const File& target, const Bytes& bytes) {
    if (const Content content = accept(item, bytes))
        return deliver(item, content);
    target.remove();
    download(item, {this, [=, this](const Bytes& fetched) { useDownloaded(item, target, fetched); }});
}

void ImageFileManager::useDownloaded(const DownloadItem& item, const File& target, const Bytes& bytes) {
    const Content content = accept(item, bytes);
    if (content)
        store(target, *bytes);
    deliver(item, content);
}

/// Holds the bytes when they are what this downloader is for.
Content ImageFileManager::accept(const DownloadItem& item, const Bytes& bytes) {
    if (!bytes)
        return {};
    Content content = isLoadLuaFile ? Content::verifyScript(*bytes) : Content::decodePicture(*bytes);
    if (content)
        held_.insert(item.toPath, *bytes);
    else
        Logger::getLogger("Download File:").error(content.error, item.toPath);
    return content;
}

void ImageFileManager::deliver(const DownloadItem& item, const Content& content) {
    if (content)
        notify([&] { item.onComplete(item, content); });
    next();
}

} // namespace brisko
