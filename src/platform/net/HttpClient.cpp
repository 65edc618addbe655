#include "platform/net/HttpClient.h"

#include "platform/core/Singleton.h"
#include "platform/time/Scheduler.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <algorithm>

namespace brisko {

namespace {

/// Qt makes further requests of the same manager wait.
constexpr int CONNECTIONS_PER_MANAGER = 6;

QNetworkRequest toNetworkRequest(const HttpRequest& request, const QUrl& url) {
    QNetworkRequest result(url);
    result.setTransferTimeout(request.timeoutMs);
    result.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    result.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (!request.followRedirects)
        result.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    if (request.method == HttpRequest::Method::Post) {
        result.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // It gets only one try, which a connection that went stale while idle would spoil.
        result.setRawHeader("Connection", "close");
    }
    for (const auto& [name, value] : request.headers)
        result.setRawHeader(name, value);
    return result;
}

/// The body of a POST. When a server hangs up without answering, Qt rewinds the body and sends it again, although the
/// server may have acted on it: a purchase would be made twice. This body refuses that.
class OneTimeBody : public QIODevice {
public:
    explicit OneTimeBody(QByteArray bytes) : bytes_(std::move(bytes)) { open(ReadOnly | Unbuffered); }

    qint64 size() const override { return bytes_.size(); }
    bool reset() override { return pos() == 0 || (std::exchange(mayRewind_, false) && seek(0)); }

    /// The server has answered, perhaps with a redirect that asks for the body elsewhere.
    void allowRewind() { mayRewind_ = true; }

private:
    qint64 readData(char* data, qint64 limit) override {
        const qint64 count = std::min(limit, size() - pos());
        std::copy_n(bytes_.constData() + pos(), count, data);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    const QByteArray bytes_;
    bool mayRewind_ = false;
};

/// One request in flight. It is a child of its reply, and goes when that does.
class Transfer : public QObject {
public:
    Transfer(QNetworkReply* reply, qint64 sizeLimit, HttpClient::Done done, HttpClient::Progress progress)
        : QObject(reply), reply_(reply), sizeLimit_(sizeLimit), done_(std::move(done)), progress_(std::move(progress)) {
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::receive);
        connect(reply, &QNetworkReply::finished, this, &Transfer::finish);
    }

private:
    void receive() {
        if (!reply_->isOpen())
            return;
        body_ += reply_->readAll();
        if (body_.size() > sizeLimit_) {
            reply_->abort();
        } else if (progress_) {
            const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
            Scheduler::post(
                {unowned, [progress = progress_, loaded = body_.size(), total] { progress(loaded, total); }});
        }
    }

    void finish() {
        if (!pending_)
            return;
        const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        HttpResponse response{.status = status, .error = describeFailure(status)};
        if (response.ok())
            response.body = std::move(body_);
        response.redirect = reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl().toEncoded();
        Scheduler::post({unowned, [done = std::move(done_), response] { done(response); }});
        pending_.reset();
        reply_->deleteLater();
    }

    /// Qt's own error texts quote the address.
    QString describeFailure(int status) const {
        if (body_.size() > sizeLimit_)
            return "The reply is too large";
        if (status != 0 && status / 100 != 2)
            return HttpResponse::failure(status).error;
        if (reply_->error() == QNetworkReply::OperationCanceledError)
            return "The request timed out";
        if (reply_->error() != QNetworkReply::NoError)
            return QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply_->error());
        return {};
    }

    QNetworkReply* reply_;
    qint64 sizeLimit_;
    HttpClient::Done done_;
    HttpClient::Progress progress_;
    QByteArray body_;
    std::optional<PendingWork> pending_{std::in_place};
};

class NetworkHttpClient : public HttpClient {
public:
    void send(const HttpRequest& request, Done done, Progress progress) override {
        const QUrl url(request.url);
        if (!isWebAddress(url)) {
            Scheduler::post({unowned, [done] { done({.error = "Not a web address"}); }});
            return;
        }
        const QNetworkRequest prepared = toNetworkRequest(request, url);
        QNetworkReply* reply =
            request.method == HttpRequest::Method::Post ? post(prepared, request.body) : ensure(getter_).get(prepared);
        new Transfer(reply, request.sizeLimit, std::move(done), std::move(progress));
    }

private:
    /// The application owns the managers.
    using Manager = QPointer<QNetworkAccessManager>;

    static QNetworkAccessManager& ensure(Manager& manager) {
        [[maybe_unused]] static const bool freedAtExit = (qAddPostRoutine(&freeManagers), true);
        if (!manager)
            manager = new QNetworkAccessManager(QCoreApplication::instance());
        return *manager;
    }

    /// Aborts the requests still in flight, and frees them, before the application closes down. Left among its
    /// children, the managers would go after that, when Qt no longer frees what a request in flight holds.
    static void freeManagers() {
        qDeleteAll(QCoreApplication::instance()->findChildren<QNetworkAccessManager*>(Qt::FindDirectChildrenOnly));
    }

    QNetworkReply* post(const QNetworkRequest& request, const QByteArray& bytes) {
        auto* body = new OneTimeBody(bytes);
        QNetworkReply* reply = posterWithRoom().post(request, body);
        body->setParent(reply);
        QObject::connect(reply, &QNetworkReply::metaDataChanged, body, &OneTimeBody::allowRewind);
        return reply;
    }

    QNetworkAccessManager& posterWithRoom() {
        for (Manager& poster : posters_) {
            if (ensure(poster).findChildren<QNetworkReply*>().size() < CONNECTIONS_PER_MANAGER)
                return *poster;
        }
        return ensure(posters_.emplace_back());
    }

    Manager getter_;
    std::vector<Manager> posters_;
};

std::shared_ptr<HttpClient>& installed() {
    auto& client = immortal<std::shared_ptr<HttpClient>>();
    if (!client)
        client = std::make_shared<NetworkHttpClient>();
    return client;
}

} // namespace

HttpResponse HttpResponse::failure(int status) {
    return {.status = status, .error = "HTTP status " + QString::number(status)};
}

bool isWebAddress(const QUrl& address) {
    return address.isValid() && (address.scheme() == "http" || address.scheme() == "https");
}

HttpClient& HttpClient::current() {
    return *installed();
}

std::shared_ptr<HttpClient> HttpClient::install(std::shared_ptr<HttpClient> client) {
    return std::exchange(installed(), std::move(client));
}

} // namespace brisko
