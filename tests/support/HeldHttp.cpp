/*
 * Puts a client of its own in place of the installed one and keeps the requests that it stops
 * until a test deals with them. Entries are not removed, so an index stays valid, and the
 * destructor puts the former client back.
 */
#include "tests/support/HeldHttp.h"

#include "platform/time/MainLoop.h"
#include "platform/time/Scheduler.h"

namespace brisko::test {

class HeldHttp::Client : public HttpClient {
public:
    explicit Client(HeldHttp& owner) : owner_(owner) {}

    void send(const HttpRequest& request, Done done, Progress progress) override {
        if (!owner_.holds_ || owner_.holds_(request))
            owner_.held_.push_back({request, done, progress});
        else
            owner_.wrapped_->send(request, done, progress);
    }

private:
    HeldHttp& owner_;
};

// install() hands back the client that was there before, which serves to send requests on.
HeldHttp::HeldHttp(Filter holds)
    : holds_(std::move(holds)), wrapped_(HttpClient::install(std::make_shared<Client>(*this))) {}

HeldHttp::~HeldHttp() {
    HttpClient::install(wrapped_);
}

void HeldHttp::answer(std::size_t index, const QByteArray& body) {
    respond(index, {.status = 200, .body = body});
}

void HeldHttp::fail(std::size_t index, int status) {
    respond(index, HttpResponse::failure(status));
}

void HeldHttp::pass(std::size_t index) {
    Held& held = held_.at(index);
    wrapped_->send(held.request, std::exchange(held.done, {}), held.progress);
    MainLoop::settle();
}

void HeldHttp::drop(std::size_t index) {
    Held& held = held_.at(index);
    held.done = {};
    held.progress = {};
}

void HeldHttp::respond(std::size_t index, const HttpResponse& response) {
    // The callback runs from the scheduler, not inside the test's call, and is taken out first so
    // that the entry no longer holds it.
    Scheduler::post({unowned, [done = std::exchange(held_.at(index).done, {}), response] { done(response); }});
    MainLoop::settle();
}

} // namespace brisko::test
