#pragma once

#include "platform/core/Callback.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class QUrl;

namespace brisko {

/// A valid http or https address: the only kind that the client fetches or shows.
bool isWebAddress(const QUrl& address);

struct HttpRequest {
    enum class Method { Get, Post };

    /// An http or https address; any other fails.
    QString url;
    Method method = Method::Get;
    QByteArray body{};
    std::vector<std::pair<QByteArray, QByteArray>> headers{};
    /// A longer reply is a failure.
    qint64 sizeLimit = 64 * 1024 * 1024;
    /// So is this long without a byte moving. 0 waits for ever.
    int timeoutMs = 30'000;
    /// When false, a redirect is a failure that names its target.
    bool followRedirects = true;
};

struct HttpResponse {
    /// 0 when the server never answered.
    int status = 0;
    QByteArray body{};
    /// Empty on success; a status outside 2xx is a failure. It never quotes the address, which may
    /// carry a password, so it is safe to log.
    QString error{};
    /// The target of a redirect that was not followed; it may be relative.
    QString redirect{};

    bool ok() const { return error.isEmpty(); }

    /// What a server's answer with a status outside 2xx comes to.
    static HttpResponse failure(int status);
};

/// Asynchronous HTTP, without cookies or a cache. A POST waits behind no other request and is never sent twice.
class HttpClient {
public:
    using Done = Callback<void(const HttpResponse&)>;
    /// Bytes loaded, and bytes in all (0 while unknown).
    using Progress = Callback<void(qint64, qint64)>;

    virtual ~HttpClient() = default;

    /// `done` is called once, between frames and never from inside this call.
    virtual void send(const HttpRequest& request, Done done, Progress progress = {}) = 0;

    /// The real network, until another client is installed.
    static HttpClient& current();
    /// Gives the client that was in use, for `client` to wrap.
    static std::shared_ptr<HttpClient> install(std::shared_ptr<HttpClient> client);
};

} // namespace brisko
