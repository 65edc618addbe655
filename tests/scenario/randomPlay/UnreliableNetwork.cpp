/*
 * Stands between the game client and its servers and makes each request travel in two legs, out
 * and back. send() starts the outward leg with carry(). When that arrives, serve() answers a
 * request for the game's address in process from the test server and hands any other to the client
 * replaced by install(). The reply then takes a second carry() home. Both legs draw from the same
 * seeded dice, so each can be late or lost on its own.
 */
#include "tests/scenario/randomPlay/UnreliableNetwork.h"

#include "platform/time/Scheduler.h"
#include "sandbox/base/BadRequest.h"
#include "tests/support/sandbox/TestSandbox.h"

#include <iostream>

namespace brisko::test {
namespace {

constexpr int LONGEST_DELAY = 3000;

} // namespace

std::shared_ptr<UnreliableNetwork> UnreliableNetwork::install(TestSandbox& server, unsigned seed) {
    const auto network = std::make_shared<UnreliableNetwork>(server, seed);
    network->real_ = HttpClient::install(network);
    return network;
}

void UnreliableNetwork::send(const HttpRequest& request, Done done, Progress) {
    ++requests;
    const Done carryBack{this, [this, request, done](const HttpResponse& response) {
                             carry(request, done, [done, response] { done(response); });
                         }};
    carry(request, done, [this, request, carryBack] { serve(request, carryBack); });
}

void UnreliableNetwork::carry(const HttpRequest& request, const Done& done, const std::function<void()>& arrive) {
    Milliseconds delay = 0;
    if (weather != Weather::Instant && dice_.oneIn(2)) {
        // One late leg in three may take up to 3000 ms, the others up to 3000 / 6 = 500.
        delay = dice_.between(1, dice_.oneIn(3) ? LONGEST_DELAY : LONGEST_DELAY / 6);
        ++delays;
    }
    // Each leg is lost one time in six, so a lossy round trip fails in about 1 - (5/6)² = 11 of 36
    // cases.
    if (weather != Weather::Lossy || !dice_.oneIn(6)) {
        Scheduler::callLater(delay, {this, arrive});
        return;
    }
    ++losses;
    // Only a request without a time limit can go unanswered for ever.
    if (request.timeoutMs > 0 || dice_.oneIn(2))
        Scheduler::callLater(delay, {this, [done] { done({.error = LOSS}); }});
}

void UnreliableNetwork::serve(const HttpRequest& request, const Done& done) {
    if (request.url == server_.gameUrl())
        done(play(request.body));
    else
        real_->send(request, done);
}

/// Without a socket, which would cost more than all else in an action.
HttpResponse UnreliableNetwork::play(const QByteArray& body) {
    HttpResponse response{.status = 200};
    try {
        const auto request = sandbox::GameRequest::parse(body, false);
        // Noted before the answer is worked out, so a message that is then refused still counts as
        // having arrived.
        for (const sandbox::RequestFrame& frame : request.frames)
            served.insert(frame.id);
        server_.edit([&](sandbox::World& world) {
            world.switches.fixedTime = Clock::wallTime();
            response.body = request.answer(world);
        });
    } catch (const sandbox::BadRequest& error) {
        // After a lost reply the client may well ask for something that is gone.
        std::cout << "Refused: " << error.what() << '\n';
        response = HttpResponse::failure(400);
    }
    return response;
}

} // namespace brisko::test
