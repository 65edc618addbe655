/*
 * Drives the frame ticker, the scheduler and the repeating timer through MainLoop::advance, so
 * time passes only when a test says so and results can be compared to the millisecond.
 */
#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"
#include "platform/time/Timer.h"
#include "tests/support/UncaughtErrors.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

TEST(Frame, TicksThirtyTimesASecondWhateverAListenerThrows) {
    test::UncaughtErrors errors;
    int frames = 0;
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, [] { throw std::runtime_error("broken"); });
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, {unowned, [&] { ++frames; }});
    MainLoop::advance(1);
    // The single millisecond above may already have brought a frame, so the count starts afresh:
    // 2000 ms at thirty a second makes 60.
    frames = 0;
    MainLoop::advance(2000);
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(errors.texts.value(0), "broken");
}

TEST(Scheduler, CallsInOrderOfTimeUnlessCancelledOrOrphaned) {
    QString order;
    Ref<Object> owner = make<Object>();
    const auto mark = [&](char letter) { return [&order, letter] { order += letter; }; };
    Scheduler::callLater(20, {unowned, mark('c')});
    Scheduler::callLater(10, {unowned, mark('b')});
    Scheduler::callLater(10, {unowned, mark('x')}).cancel();
    Scheduler::callLater(10, {owner, mark('y')});
    Scheduler::post({unowned, mark('a')});
    // Nothing else here holds the object, so its callback must stay as silent as the cancelled
    // one.
    owner = nullptr;

    // One millisecond short of 20, so that 'c' running early would show.
    MainLoop::advance(19);
    EXPECT_EQ(order, "ab");
    MainLoop::advance(1);
    EXPECT_EQ(order, "abc");
}

TEST(Timer, CompletesAfterItsCount) {
    const Ref<Timer> timer = make<Timer>(100, 3);
    Milliseconds completedAt = 0;
    timer->addEventListener(Timer::TIMER_COMPLETE, {unowned, [&] { completedAt = Clock::now(); }});
    timer->start();
    MainLoop::advance(1000);
    EXPECT_EQ(timer->currentCount(), 3);
    EXPECT_EQ(completedAt, 300);
    EXPECT_FALSE(timer->running());
}

} // namespace
} // namespace brisko
