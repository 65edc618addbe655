#pragma once

#include "platform/net/HttpClient.h"

#include <deque>

namespace brisko::test {

/// While it exists, requests stop here. The test answers, fails or passes on each one, when and in
/// the order that it likes; one that it leaves alone is lost. Each of the three settles the loop.
class HeldHttp {
public:
    using Filter = std::function<bool(const HttpRequest&)>;

    /// With a filter, only the requests that it accepts are held, and the others go their way.
    explicit HeldHttp(Filter holds = {});
    ~HeldHttp();

    std::size_t count() const { return held_.size(); }
    const HttpRequest& request(std::size_t index) const { return held_.at(index).request; }

    void answer(std::size_t index, const QByteArray& body);
    void fail(std::size_t index, int status = 404);
    /// Sends it to its real address after all.
    void pass(std::size_t index);
    /// Forgets it without an answer, as the network does with a request in flight when the program ends.
    void drop(std::size_t index);

private:
    class Client;
    struct Held {
        HttpRequest request;
        HttpClient::Done done;
        HttpClient::Progress progress;
    };

    void respond(std::size_t index, const HttpResponse& response);

    Filter holds_;
    std::deque<Held> held_;
    std::shared_ptr<HttpClient> wrapped_;
};

} // namespace brisko::test
