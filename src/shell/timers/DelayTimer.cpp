#include "shell/timers/DelayTimer.h"

#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "net/PlayerMessages.h"
#include "shell/timers/DelayTimerManager.h"

namespace brisko {
namespace {

static_assert(DelayTimerType::NEXTVIM == DelayTimerType::NEXTKILL && DelayTimerType::ALLVIM == DelayTimerType::ALLKILL);

int positive(Milliseconds remaining) {
    return int(std::max<Milliseconds>(remaining, 0));
}

/// New times get a full tick before they are first lowered, and are announced at once.
void restartCountdown() {
    DelayTimerManager::getInstance().stop();
    DelayTimerManager::getInstance().run();
}

} // namespace

void RegenerationTimer::update(Milliseconds elapsed) {
    countDown(next_, elapsed);
    countDown(all_, elapsed);
}

void RegenerationTimer::countDown(Milliseconds& remaining, Milliseconds elapsed) {
    if (remaining > 0) {
        remaining -= elapsed;
    } else {
        remaining = 0;
        sendMessage();
    }
}

void RegenerationTimer::sendMessage() {
    if (throttle_ == 0)
        request();
    throttle_ = throttle_ >= DelayTimerType::MESSAGE_DELAY_TIME ? 0 : throttle_ + 1;
}

void RegenerationTimer::setData(const std::vector<int>& values) {
    next_ = values.at(0);
    all_ = values.at(1);
    throttle_ = 0;
    restartCountdown();
}

int RegenerationTimer::getData(int selector) const {
    if (const Shared<UserInfo> player = PlayerModelLocator::getInstance().userInfo; player && isFull(*player))
        return 0;
    switch (selector) {
    case DelayTimerType::NEXTVIM: return positive(next_);
    case DelayTimerType::ALLVIM: return positive(all_);
    default: return 0;
    }
}

void VimDelayTimer::request() const {
    PlayerCGMessage::CG_ASYNC_VIM();
}

bool VimDelayTimer::isFull(const UserInfo& player) const {
    return player.curVim >= player.maxVim;
}

void KillDelayTimer::request() const {
    PlayerCGMessage::CG_ASYNC_KILL();
}

bool KillDelayTimer::isFull(const UserInfo& player) const {
    return player.curKill >= player.maxKill;
}

void AvoidDelayTimer::update(Milliseconds elapsed) {
    remaining_ = positive(remaining_ - elapsed);
}

void AvoidDelayTimer::setData(const std::vector<int>& values) {
    remaining_ = values.at(0);
    restartCountdown();
}

int AvoidDelayTimer::getData(int selector) const {
    return selector == DelayTimerType::AVOIDWAR ? positive(remaining_) : 0;
}

} // namespace brisko
