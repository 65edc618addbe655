#include "services/download/DownloadQueue.h"

#include "framework/log/Logger.h"
#include "model/config/IOSAccountModelLocator.h"
#include "model/config/IOSSettingsModelLocator.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/Encoding.h"
#include "platform/io/File.h"
#include "platform/net/HttpClient.h"

namespace brisko {
namespace {

Logger& downloadLog() {
    return Logger::getLogger("Download File:");
}

QString resourceUrl() {
    return IOSSettingsModelLocator::operatorInfo().resourceUrl;
}

} // namespace

bool DownloadQueue::canDownload() {
    return !resourceUrl().isEmpty() && !IOSAccountModelLocator::getInstance().currentClientIsChecking;
}

void DownloadQueue::enqueue(DownloadItem item) {
    queue_.push_back(std::move(item));
    if (busy_)
        return;
    busy_ = true;
    next();
}

void DownloadQueue::restart(const std::vector<DownloadItem>& items) {
    ++generation_;
    queue_.assign(items.begin(), items.end());
    busy_ = true;
    next();
}

bool DownloadQueue::notify(const std::function<void()>& call) {
    const int generation = generation_;
    runGuarded(call);
    return generation == generation_;
}

void DownloadQueue::next() {
    const Ref<Object> alive = this;
    if (queue_.empty()) {
        busy_ = false;
        return onIdle();
    }
    const DownloadItem item = std::move(queue_.front());
    queue_.pop_front();
    begin(item);
}

void DownloadQueue::download(const DownloadItem& item, const Callback<void(const Bytes&)>& done) {
    const QString url = resourceUrl() + encodeURIPath(item.fromUrl);
    downloadLog().debug(url);
    const auto answered = [this, alive = Ref(this), done, generation = generation_](const HttpResponse& response) {
        downloadLog().debug(response.ok() ? "Success" : "IO Error");
        if (generation == generation_)
            done(response.ok() ? Bytes(response.body) : std::nullopt);
    };
    HttpClient::current().send({.url = url}, {this, answered});
}

File DownloadQueue::targetOf(const DownloadItem& item) {
    const File target = File::inStorage(item.toPath);
    if (target.isValid())
        downloadLog().debug(target.nativePath());
    else
        downloadLog().error("Security Error", item.toPath);
    return target;
}

void DownloadQueue::store(const File& target, const QByteArray& bytes) {
    if (target.write(bytes).has_value())
        Logger::getLogger("Save File:").info("failed");
}

} // namespace brisko
