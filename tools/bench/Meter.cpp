/*
 * Paints the stage at each frame and charges the processor time to what is being measured. The
 * listeners set up in onCreated() time a frame; endFrame() files it under the name that play()
 * set, or settles the opening that open() began. open() and watchStillness() run the main loop
 * themselves and learn from opening_ and paints_ what the frames did.
 */
#include "tools/bench/Meter.h"

#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"
#include "tools/bench/Usage.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Finder.h"

#include <climits>

namespace brisko::bench {
namespace {

constexpr Milliseconds FRAME = 1000 / Frame::RATE;
constexpr Milliseconds LONGEST_OPENING = 10'000;
constexpr Milliseconds STILL_TIME = 10'000;

} // namespace

void Meter::onCreated() {
    Frame& frame = Frame::getInstance();
    // The priorities put this listener first and endFrame() last, so that the time between them
    // includes the work of the other listeners.
    frame.addEventListener(Frame::ANIMATE, this, [this] { frameStart_ = cpuTime(); }, {.priority = INT_MAX});
    frame.addEventListener(Frame::RENDER, this, &Meter::endFrame, {.priority = INT_MIN});
}

void Meter::endFrame() {
    const double paintStart = cpuTime();
    const bool painted = screen_.update();
    const double end = cpuTime();
    paints_ += painted;

    if (!opening_) {
        if (painted && !playing_.isEmpty())
            frames_[playing_].push_back(end - frameStart_);
    } else if (drive::findAll(opening_->screen).empty()) {
        // Moves the start forward by what painting the old screen and searching for the new one
        // cost. If the start is 100 and both take 5, it becomes 105, and an end at 180 gives 75.
        opening_->start += cpuTime() - paintStart;
    } else {
        // Keeps the time of the first opening; later ones change nothing.
        openings_.try_emplace(opening_->screen, end - opening_->start);
        opening_.reset();
    }
}

void Meter::play(const QString& name, const Steps& steps) {
    // Calls may nest: the inner steps count for their own name, and the outer name then returns.
    const QString outer = std::exchange(playing_, name);
    steps();
    playing_ = outer;
    reference_.sample();
}

void Meter::open(const QString& screen, const Steps& cause) {
    if (!drive::findAll(screen).empty())
        throw drive::Refusal(screen + " is open already");
    // Set before the cause runs, so that the cause's own work counts towards the opening.
    opening_ = {screen, cpuTime()};
    cause();
    // endFrame() clears opening_ once the screen is found, which ends the loop early.
    for (const Milliseconds end = Clock::now() + LONGEST_OPENING; opening_ && Clock::now() < end;)
        MainLoop::advance(1);
    if (opening_)
        throw drive::Refusal(screen + " did not open");
}

void Meter::watchStillness() {
    // A deep copy, so that later painting cannot alter it.
    const QImage before = screen_.image().copy();
    const int paintsBefore = paints_;
    for (const Milliseconds end = Clock::now() + STILL_TIME; Clock::now() < end;) {
        const int paintsSoFar = paints_;
        MainLoop::advance(FRAME);
        // The pictures are compared after a repaint only. A real change ends the watch and records
        // nothing.
        if (paints_ != paintsSoFar && screen_.image() != before)
            return;
    }
    stillRepaints_[playing_] = paints_ - paintsBefore;
}

Meter::Times Meter::frames() const {
    Times times;
    for (const auto& [name, samples] : frames_)
        times[name] = percentile(samples, 95);
    return times;
}

} // namespace brisko::bench
