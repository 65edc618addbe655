/*
 * Chains two batches: start() has a MassLoader fetch the added addresses, and decode() passes the
 * results to a ByteDecoder. A map from id to address travels along in the callbacks, because the
 * decoded list is keyed by id while failures are reported by address.
 */
#include "framework/load/QueueLoader.h"

#include "framework/load/LoadFailure.h"
#include "framework/load/LoadKeys.h"
#include "framework/load/MassLoader.h"
#include "framework/mvc/EventBus.h"

namespace brisko {
namespace {

void reject(const QString& url, const QString& reason) {
    reportLoadFailure("ByteDecoder", reason, url);
    EventBus::dispatch(BYTE_REJECTED, url);
}

} // namespace

void QueueLoader::add(const QString& url, const QString& id) {
    added_.emplace_back(id, url);
}

void QueueLoader::start() {
    const auto batch = make<MassLoader>(false);
    UrlsById urls;
    // Taking the list leaves added_ empty, so a later start() fetches only what was added since.
    for (const auto& [id, url] : std::exchange(added_, {})) {
        batch->add(url, id);
        urls[id] = url;
    }
    batch->progress = {this, [this](double fraction) { progress(fraction); }};
    batch->complete = {this, [self = Ref(this), urls](const MassLoader& fetched) { self->decode(fetched, urls); }};
    batch->start();
}

void QueueLoader::decode(const MassLoader& fetched, const UrlsById& urls) {
    const auto batch = make<ByteDecoder>(false);
    // An id whose fetch failed goes in as well, with no bytes.
    for (const auto& [id, bytes] : fetched.list)
        batch->add(bytes, id);
    batch->complete = {this, [self = Ref(this), urls](const ByteDecoder& decoded) {
                           for (const auto& [id, content] : decoded.list) {
                               if (!content.error.isEmpty())
                                   reject(urls.at(id), content.error);
                           }
                           self->complete(decoded);
                       }};
    batch->start();
}

} // namespace brisko
