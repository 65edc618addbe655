#include "platform/time/MainLoop.h"

#include "platform/time/Frame.h"
#include "platform/time/Scheduler.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <algorithm>

namespace brisko {
namespace {

/// The real time that overdue work is given at each step, so that a silent server does not stall every frame.
constexpr int GLANCE_MS = 5;
/// Keeps a call that keeps posting itself from stopping the manual clock.
constexpr int MAX_ROUNDS_PER_INSTANT = 1000;

Milliseconds nextFrameTime = 0;
Milliseconds longestWait = 60'000;
bool workIsOverdue = false;

/// Frames lie on a fixed grid; those that a busy device misses are dropped.
Milliseconds firstFrameAfter(Milliseconds time) {
    const Milliseconds index = time * Frame::RATE / 1000 + 1;
    return (index * 1000 + Frame::RATE - 1) / Frame::RATE;
}

bool isCallDue(std::optional<Milliseconds> due) {
    return due && *due <= Clock::now();
}

} // namespace

Milliseconds MainLoop::nextDue() {
    return std::min(nextFrameTime, Scheduler::nextDue().value_or(nextFrameTime));
}

void MainLoop::runDue() {
    Scheduler::runDue();
    if (Clock::now() < nextFrameTime)
        return;
    nextFrameTime = firstFrameAfter(Clock::now());
    Frame::getInstance().tick();
}

int MainLoop::run() {
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    const auto arm = [&timer] { timer.start(int(std::max<Milliseconds>(nextDue() - Clock::now(), 0))); };
    QObject::connect(&timer, &QTimer::timeout, [&arm] {
        runDue();
        arm();
    });

    const Object running;
    Scheduler::setWakeHandler({&running, arm});
    arm();
    return QCoreApplication::exec();
}

void MainLoop::setPatience(Milliseconds realTime) {
    longestWait = realTime;
}

void MainLoop::settle() {
    const QDeadlineTimer patience(workIsOverdue ? GLANCE_MS : longestWait);
    for (int rounds = 0; rounds < MAX_ROUNDS_PER_INSTANT;) {
        if (isCallDue(Scheduler::nextDue())) {
            Scheduler::runDue();
            ++rounds;
        } else if (PendingWork::any() && !patience.hasExpired()) {
            QTimer wakeUp;
            wakeUp.start(GLANCE_MS);
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            workIsOverdue = PendingWork::any();
            return;
        }
    }
}

void MainLoop::advance(Milliseconds duration) {
    const Milliseconds end = Clock::now() + duration;
    settle();
    while (Clock::now() < end) {
        Clock::set(std::clamp(nextDue(), Clock::now() + 1, end));
        runDue();
        settle();
    }
}

} // namespace brisko
