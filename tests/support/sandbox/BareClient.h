#pragma once

#include "net/Codec.h"
#include "platform/net/HttpClient.h"

namespace brisko::test {

class TestSandbox;

/// Talks to an uncompressed sandbox over its socket without the game, to test the sandbox's rules.
class BareClient {
public:
    explicit BareClient(const TestSandbox& sandbox);

    /// For an account made by TestSandbox::addPlayer.
    void signIn(const QString& account);

    /// Sends one message and waits for the reply.
    template <class... Wires>
    void send(const Request<void(Wires...)>& message, const Value<Wires>&... values) {
        exchange(message.id, encodeBody(message, values...));
    }

    /// The ids of the last reply's frames.
    std::vector<int> ids() const;
    /// The values of the last reply's first frame of that kind. Throws when it has none.
    template <class... Wires>
    auto reply(const Reply<void(Wires...)>& message) const {
        return decodeBody(message, bodyOf(message.id));
    }

    HttpResponse get(const QString& path) const;
    HttpResponse post(const QString& path, const QByteArray& body) const;

    /// The request header, which a sign-in replaces.
    QString player;
    QString key;

private:
    void exchange(int id, const QByteArray& body);
    QByteArray bodyOf(int id) const;

    QString host_;
    std::vector<std::pair<int, QByteArray>> frames_;
};

} // namespace brisko::test
