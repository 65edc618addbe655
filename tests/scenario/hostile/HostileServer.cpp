#include "tests/scenario/hostile/HostileServer.h"

#include "framework/net/HTTPService.h"
#include "platform/time/MainLoop.h"
#include "platform/time/Scheduler.h"
#include "sandbox/base/Server.h"
#include "tests/scenario/hostile/Mischief.h"
#include "tests/support/Packages.h"

namespace brisko::test {
namespace {

/// Lengths are signed on the way in.
constexpr int LONGEST_BODY = 0x7FFF - HTTPService::HEADER_LENGTH;

void answer(const HttpClient::Done& done, const HttpResponse& response) {
    Scheduler::post({unowned, [done, response] { done(response); }});
}

} // namespace

class HostileServer::Client : public HttpClient {
public:
    explicit Client(HostileServer& owner) : owner_(owner) {}

    void send(const HttpRequest& request, Done done, Progress) override { owner_.take(request, done); }

private:
    HostileServer& owner_;
};

HostileServer::HostileServer(Mischief& mischief, QString sandboxHost)
    : mischief_(mischief),
      sandboxHost_(std::move(sandboxHost)),
      network_(HttpClient::install(std::make_shared<Client>(*this))) {}

HostileServer::~HostileServer() {
    HttpClient::install(network_);
}

void HostileServer::send(const std::vector<int>& ids) {
    QByteArray frames;
    for (const int id : ids)
        frames += spoiltFrame(id, mischief_.oneIn(3) ? QByteArray() : models_[id]);
    unasked_ = frames;
    HTTPService::getInstance().flush();
    MainLoop::settle();
}

void HostileServer::take(const HttpRequest& request, const HttpClient::Done& done) {
    const bool isGame = request.url.endsWith(sandbox::Server::gamePath);
    if (unasked_ || (isGame && !asksSandbox))
        return answer(done, {.status = 200, .body = std::exchange(unasked_, {}).value_or(QByteArray())});
    if (request.url.contains(".png") || request.url.contains(".jpg") || !request.url.startsWith(sandboxHost_ + '/'))
        return answer(done, madeUpPicture());

    const auto pass = [this, isGame, done](HttpResponse response) {
        response.body = isGame ? spoilReply(response.body) : spoilFile(response.body);
        done(response);
    };
    network_->send(request, {&alive_, pass});
}

QByteArray HostileServer::spoilReply(const QByteArray& frames) {
    QByteArray spoilt;
    for (ByteArray reply(frames); reply.bytesAvailable() > 0;) {
        const int length = reply.readShort();
        const int id = reply.readShort();
        learn(id, reply.readBytes(length - HTTPService::HEADER_LENGTH));
        if (spoils)
            spoilt += spoiltFrame(id, models_[id]);
    }
    return spoils ? spoilt : frames;
}

QByteArray HostileServer::spoilFile(const QByteArray& file) {
    if (!spoils)
        return file;
    return file.startsWith('<') && !mischief_.oneIn(5) ? mischief_.xml(file) : mischief_.damaged(file);
}

QByteArray HostileServer::spoiltFrame(int id, const QByteArray& model) {
    ++bodiesSent_;
    QByteArray body = mischief_.reply(id, model).left(LONGEST_BODY);
    if (mischief_.oneIn(12))
        body = mischief_.damaged(body);
    ByteArray frame;
    frame.writeShort(static_cast<int>(body.size()) + HTTPService::HEADER_LENGTH);
    frame.writeShort(id);
    return frame.bytes() + body;
}

/// Some are sound, so that the client tries to store them under the name that it was given.
HttpResponse HostileServer::madeUpPicture() {
    static const std::vector files{pictureFile(9, 9), pictureFile(9, 9, 0, "jpeg"), pictureFile(2000, 1),
                                   packageOf({{"../a.png", pictureFile(1, 1)}})};
    if (mischief_.oneIn(4))
        return HttpResponse::failure(404);
    const QByteArray file = mischief_.pick(files);
    return {.status = 200, .body = mischief_.oneIn(3) ? file : mischief_.damaged(file)};
}

} // namespace brisko::test
