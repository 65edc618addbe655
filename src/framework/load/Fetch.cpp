#include "framework/load/Fetch.h"

#include "framework/load/ResourcePathMap.h"
#include "platform/core/Diagnostics.h"
#include "platform/io/File.h"
#include "platform/net/HttpClient.h"

namespace brisko {

void fetchResource(const QString& url, const Callback<void(const FetchResult&)>& done,
                   const Callback<void(qint64, qint64)>& progress) {
    const auto convert = ResourcePathConverter::converterExcute;
    const QString address = convert ? convert(url) : url;

    if (address.startsWith("http://") || address.startsWith("https://")) {
        const auto answered = [done](const HttpResponse& response) { done({response.body, response.error}); };
        HttpClient::current().send({.url = address}, {unowned, answered}, progress);
        return;
    }

    const auto read = [done, progress](const std::optional<QByteArray>& bytes) {
        if (!bytes)
            return done({.error = "File not exists"});
        runGuarded([&] { progress(bytes->size(), bytes->size()); });
        done({.bytes = *bytes});
    };
    // A version suffix is part of a cached copy's name, but not of the name of a file in the bundle.
    File::at(address.startsWith('/') ? address : address.section("?v=", 0, 0)).readAsync({unowned, read});
}

} // namespace brisko
