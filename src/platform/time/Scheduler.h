#pragma once

#include "platform/core/Callback.h"
#include "platform/time/Clock.h"

#include <optional>

namespace brisko {

/// Names a call that the Scheduler will make. Dropping the handle does not cancel the call.
class DelayedCall {
public:
    /// Does nothing when the call was already made or cancelled.
    void cancel();
    bool isPending() const;

private:
    friend class Scheduler;

    Milliseconds due_ = 0;
    std::uint64_t serial_ = 0;
};

/// Calls that are made between frames, in order of time and then of request. Each is an event of its own: an exception
/// ends only that call.
class Scheduler {
public:
    static DelayedCall callLater(Milliseconds delay, const Callback<>& callback);
    /// As soon as the current event has ended.
    static DelayedCall post(const Callback<>& callback) { return callLater(0, callback); }
    /// Cancels every call that `owner` is waiting for.
    static void cancelAll(const Object* owner);

private:
    friend class MainLoop;

    static std::optional<Milliseconds> nextDue();
    /// Makes the calls that are due, except those that they themselves request.
    static void runDue();
    static void setWakeHandler(const Callback<>& handler);
};

/// Held by work that ends in real time (a request, a file read), so that a manual clock can wait for it.
class PendingWork {
public:
    PendingWork() { ++count_; }
    PendingWork(const PendingWork&) : PendingWork() {}
    PendingWork& operator=(const PendingWork&) = default;
    ~PendingWork() { --count_; }

    static bool any() { return count_ > 0; }

private:
    static inline int count_ = 0;
};

} // namespace brisko
