/*
 * Listens to the frame event, counts cooldowns down at most once a second, and collects memory
 * when a minute has passed since the last collection.
 */
#include "shell/timers/HeartManager.h"

#include "framework/utils/RuntimeUtil.h"
#include "platform/time/Frame.h"

namespace brisko {
namespace {

constexpr Milliseconds SECOND = 1000;
constexpr Milliseconds COLLECTION_INTERVAL = 60 * SECOND;

Milliseconds lastCollection = 0;
Milliseconds lastDecrement = 0;

void beat() {
    const Milliseconds now = Clock::now();
    CDManager::run(now);
    if (now - lastCollection >= COLLECTION_INTERVAL) {
        RuntimeUtil::GC();
        lastCollection = now;
    }
}

} // namespace

void HeartManager::init() {
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, &beat);
}

void CDManager::run(Milliseconds now) {
    const Milliseconds seconds = (now - lastDecrement) / SECOND;
    if (cdList.empty() || seconds < 1)
        return;
    lastDecrement = now;
    // Finished cooldowns are left alone, and the result stops at 0: with 700 ms left and one
    // second gone, 700 - 1000 gives 0, not -300.
    for (const auto& cooldown : cdList)
        if (cooldown->currTimeDiff > 0)
            cooldown->currTimeDiff = std::max<Milliseconds>(0, cooldown->currTimeDiff - seconds * SECOND);
}

} // namespace brisko
