/*
 * Keeps waiting calls in a map ordered by due time and then by serial number, so the first entry
 * is the next to make. A DelayedCall holds only that key, which is enough to find or cancel its
 * call. Adding a call also runs the wake handler.
 */
#include "platform/time/Scheduler.h"

#include "platform/core/Diagnostics.h"
#include "platform/core/Singleton.h"

#include <algorithm>
#include <map>

namespace brisko {
namespace {

struct Queue {
    std::map<std::pair<Milliseconds, std::uint64_t>, Callback<>> calls;
    std::uint64_t lastSerial = 0;
    Callback<> wake;
};

Queue& queue() {
    return immortal<Queue>();
}

} // namespace

void DelayedCall::cancel() {
    // Extracted first: what the callback captured may cancel other calls as it dies.
    queue().calls.extract({due_, serial_});
}

bool DelayedCall::isPending() const {
    return queue().calls.contains({due_, serial_});
}

DelayedCall Scheduler::callLater(Milliseconds delay, const Callback<>& callback) {
    DelayedCall call;
    call.due_ = Clock::now() + std::max<Milliseconds>(delay, 0);
    call.serial_ = ++queue().lastSerial;
    queue().calls.emplace(std::pair(call.due_, call.serial_), callback);
    queue().wake();
    return call;
}

void Scheduler::cancelAll(const Object* owner) {
    // Cancelled entries are kept until the loop is over, because what their callbacks captured may
    // change the queue as it dies.
    decltype(Queue::calls) cancelled;
    auto& calls = queue().calls;
    for (auto call = calls.begin(); call != calls.end();) {
        if (call->second.owner() == owner)
            cancelled.insert(calls.extract(call++));
        else
            ++call;
    }
}

std::optional<Milliseconds> Scheduler::nextDue() {
    if (queue().calls.empty())
        return std::nullopt;
    return queue().calls.begin()->first.first;
}

void Scheduler::runDue() {
    auto& calls = queue().calls;
    // Taken once, before any call is made. At time 500 with last serial 7, a call posted meanwhile
    // gets at least (500, 8), which lies past the limit and waits.
    const std::pair limit(Clock::now(), queue().lastSerial);
    while (!calls.empty() && calls.begin()->first <= limit)
        runGuarded(calls.extract(calls.begin()).mapped());
}

void Scheduler::setWakeHandler(const Callback<>& handler) {
    queue().wake = handler;
}

} // namespace brisko
