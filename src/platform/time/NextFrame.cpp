/*
 * Holds requested calls until the next ENTER_FRAME event and then makes them in order, each
 * guarded so that an exception in one does not stop the rest.
 */
#include "platform/time/NextFrame.h"

#include "platform/core/Diagnostics.h"
#include "platform/time/Frame.h"

#include <algorithm>

namespace brisko {
namespace {

class WaitingCalls : public Singleton<WaitingCalls> {
public:
    WaitingCalls() { Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &WaitingCalls::run); }

    void add(const Callback<>& callback) {
        if (std::ranges::find(calls_, callback) == calls_.end())
            calls_.push_back(callback);
    }

private:
    void run() {
        // The list is emptied first, so a call requested during this loop waits for the following
        // frame.
        for (const Callback<>& call : std::exchange(calls_, {}))
            runGuarded(call);
    }

    std::vector<Callback<>> calls_;
};

} // namespace

void callInNextFrame(const Callback<>& callback) {
    WaitingCalls::getInstance().add(callback);
}

} // namespace brisko
