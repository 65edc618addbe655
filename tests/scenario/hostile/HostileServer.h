#pragma once

#include "platform/net/HttpClient.h"

#include <map>

namespace brisko::test {

class Mischief;

/// While it exists, it stands between the client and the sandbox and spoils what comes back: replies, settings,
/// pictures and packages. No request goes anywhere else.
class HostileServer {
public:
    HostileServer(Mischief& mischief, QString sandboxHost);
    ~HostileServer();

    /// Sends a spoilt body of each of these messages unasked, as one reply.
    void send(const std::vector<int>& ids);
    /// Keeps an honest body as the model of later ones. Every reply of the sandbox becomes one.
    void learn(int id, const QByteArray& body) { models_[id] = body; }
    int bodiesSent() const { return bodiesSent_; }

    /// While false, the sandbox's answers pass as they are.
    bool spoils = false;
    /// While false, the game's requests get empty replies, which is far quicker.
    bool asksSandbox = true;

private:
    class Client;

    void take(const HttpRequest& request, const HttpClient::Done& done);
    QByteArray spoilReply(const QByteArray& frames);
    QByteArray spoilFile(const QByteArray& file);
    QByteArray spoiltFrame(int id, const QByteArray& model);
    HttpResponse madeUpPicture();

    Mischief& mischief_;
    QString sandboxHost_;
    std::shared_ptr<HttpClient> network_;
    std::map<int, QByteArray> models_;
    std::optional<QByteArray> unasked_;
    int bodiesSent_ = 0;
    Object alive_;
};

} // namespace brisko::test
