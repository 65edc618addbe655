/*
 * Moves the clock by hand to check the timer that counts down to the next stamina point and the
 * heartbeat that lowers cooldowns. Requests are held instead of sent, so their number shows when
 * the client asked the server.
 */
#include "framework/mvc/EventBus.h"
#include "framework/net/HTTPService.h"
#include "model/ApplicationCMD.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"
#include "platform/time/MainLoop.h"
#include "shell/timers/DelayTimerManager.h"
#include "shell/timers/HeartManager.h"
#include "tests/support/HeldHttp.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class Countdown : public testing::Test {
protected:
    Countdown() {
        HTTPService::getInstance().setURI("http://127.0.0.1/game");
        // The other regenerating resource is to stay quiet.
        timers.getDelayTimer(DelayTimerType::KILLINDEX)->setData({1 << 30, 1 << 30});
    }

    int nextPoint() const { return timers.getData(DelayTimerType::VIMINDEX, DelayTimerType::NEXTVIM); }

    test::HeldHttp requests;
    DelayTimerManager& timers = DelayTimerManager::getInstance();
    DelayTimer& stamina = *timers.getDelayTimer(DelayTimerType::VIMINDEX);
};

TEST_F(Countdown, AsksTheServerOnTheTickAfterItRanOut) {
    stamina.setData({1500, 60'000});
    MainLoop::advance(1000);
    // 1500 falls to 500 and then stops at 0 rather than -500; the request waits for the third
    // tick.
    EXPECT_EQ(nextPoint(), 500);
    MainLoop::advance(1000);
    EXPECT_EQ(nextPoint(), 0);
    EXPECT_EQ(requests.count(), 0u);
    MainLoop::advance(1000);
    EXPECT_EQ(requests.count(), 1u);
}

TEST_F(Countdown, ASilentServerIsAskedOnceInThirtyOneCalls) {
    stamina.setData({0, 0});
    std::vector<int> askingTicks;
    for (int tick = 1; tick <= 50; ++tick) {
        MainLoop::advance(1000);
        if (requests.count() > askingTicks.size())
            askingTicks.push_back(tick);
    }
    // Two calls a tick fit these numbers: calls 1, 32, 63 and 94 fall in ticks 1, 16, 32 and 47.
    EXPECT_EQ(askingTicks, (std::vector{1, 16, 32, 47}));
}

TEST_F(Countdown, ReadsZeroWhenFullAndRefreshesEveryFortySecondsUntilStopped) {
    int refreshes = 0;
    EventBus::add(ApplicationCMD::USER_DELAY_TIME_UPDATE, {unowned, [&] { ++refreshes; }});
    stamina.setData({500'000, 900'000});
    MainLoop::advance(80'000);
    // Without the stop, the second 80 seconds would bring more refreshes and take the time below
    // 420,000.
    timers.stop();
    MainLoop::advance(80'000);
    EXPECT_EQ(refreshes, 3);
    EXPECT_EQ(nextPoint(), 420'000);

    // The fresh user info alone makes the reading 0, as the timer is not set again.
    PlayerModelLocator::getInstance().userInfo = share(UserInfo{});
    EXPECT_EQ(nextPoint(), 0);
}

TEST(Heartbeat, LowersCooldownsByWholeSeconds) {
    const auto cooldown = CDManager::cdList.emplace_back(std::make_shared<Cooldown>(Cooldown{2500}));
    HeartManager::init();
    // The repeated init() must not start a second beat: 1900 ms hold one, which takes 2500 to
    // 1500, and two would leave 500.
    HeartManager::init();
    MainLoop::advance(1900);
    EXPECT_EQ(cooldown->currTimeDiff, 1500);
    MainLoop::advance(2000);
    EXPECT_EQ(cooldown->currTimeDiff, 0);
}

} // namespace
} // namespace brisko
