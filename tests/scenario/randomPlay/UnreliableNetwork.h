#pragma once

#include "platform/net/HttpClient.h"
#include "tests/scenario/randomPlay/Dice.h"

#include <set>

namespace brisko::test {

class TestSandbox;

/// Delays and loses requests on their way out and replies on their way back. Unequal delays change their order.
class UnreliableNetwork : public HttpClient, public Object {
public:
    enum class Weather { Instant, Slow, Lossy };
    /// The error of a request that was lost.
    static constexpr auto LOSS = "The connection was lost";

    /// Takes the place of the current client.
    static std::shared_ptr<UnreliableNetwork> install(TestSandbox& server, unsigned seed);

    UnreliableNetwork(TestSandbox& server, unsigned seed) : server_(server), dice_(seed) {}
    void send(const HttpRequest& request, Done done, Progress progress) override;

    Weather weather = Weather::Instant;
    int requests = 0;
    int delays = 0;
    int losses = 0;
    /// The ids of the messages that reached the game server.
    std::set<int> served;

private:
    /// One way of a request: either `arrive` runs, or `done` hears of a failure, or neither does.
    void carry(const HttpRequest& request, const Done& done, const std::function<void()>& arrive);
    void serve(const HttpRequest& request, const Done& done);
    HttpResponse play(const QByteArray& body);

    TestSandbox& server_;
    Dice dice_;
    std::shared_ptr<HttpClient> real_;
};

} // namespace brisko::test
