/*
 * Counts a number of milliseconds down with a timer and shows it after a prefix. Ticks and returns
 * from the background both end in countDownTo, which stores the time, draws it and finishes the
 * count at zero. On leaving, a running label notes the clock and the time left, and on return it
 * subtracts the real time that passed. The timer and the lifecycle listeners are made at the first
 * start.
 */
#include "framework/ui/controls/TimerLabel.h"

#include "platform/device/Lifecycle.h"
#include "platform/time/Timer.h"

#include <algorithm>
#include <limits>

namespace brisko {
namespace {

constexpr Milliseconds NEGLIGIBLE_ABSENCE = 100;

} // namespace

QString TimerLabel::defaultFormat(int ms) {
    if (ms <= 0)
        return QStringLiteral("");
    // Parts of a second are dropped and hours are not wrapped: 3661999 gives "01:01:01", and 100
    // hours give "100:00:00".
    return QString::asprintf("%02d:%02d:%02d", ms / ONE_HOUR, ms % ONE_HOUR / ONE_MINUTE, ms % ONE_MINUTE / ONE_SECOND);
}

void TimerLabel::setMs(int ms) {
    ms_ = ms;
    if (absence_)
        absence_ = Absence{Clock::now(), ms};
    render();
    if (autoStart_)
        start();
}

void TimerLabel::setLabel(const QString& label) {
    if (std::exchange(label_, label) != label)
        render();
}

void TimerLabel::setAutoStart(bool autoStart) {
    autoStart_ = autoStart;
    if (autoStart && ms_ > 0)
        start();
}

bool TimerLabel::running() const {
    return timer_ && timer_->running();
}

void TimerLabel::start() {
    if (!timer_) {
        // The interval is taken once here, while onTick subtracts the present timerDelay_.
        // Changing the delay later would make the two disagree.
        timer_ = make<Timer>(timerDelay_);
        timer_->addEventListener(Timer::TIMER, this, &TimerLabel::onTick);
        Lifecycle::getInstance().addEventListener(Event::DEACTIVATE, this, &TimerLabel::onDeactivate);
        Lifecycle::getInstance().addEventListener(Event::ACTIVATE, this, &TimerLabel::onActivate);
    }
    timer_->start();
}

void TimerLabel::stop() {
    // Without this, returning to the application would go on counting a label that was stopped.
    absence_.reset();
    if (timer_)
        timer_->stop();
}

void TimerLabel::reset() {
    stop();
    if (timer_)
        timer_->reset();
}

void TimerLabel::render() {
    setText(label_ + (format_ ? format_(ms_) : defaultFormat(ms_)));
}

void TimerLabel::countDownTo(Milliseconds ms) {
    // Limits the value before the cast, since a very long absence can pass the range of int.
    ms_ = int(std::max<Milliseconds>(ms, std::numeric_limits<int>::min()));
    render();
    if (ms_ > 0)
        return;
    // Stopping comes before the event, so a listener may set a new time and start again.
    stop();
    dispatchEvent(Event::COMPLETE);
}

void TimerLabel::onTick() {
    countDownTo(Milliseconds(ms_) - timerDelay_);
}

void TimerLabel::onDeactivate() {
    if (running())
        absence_ = Absence{Clock::now(), ms_};
}

/// Counts from the time that was left on leaving, because a desktop goes on ticking in the
/// background and a phone does not.
void TimerLabel::onActivate() {
    const std::optional<Absence> absence = std::exchange(absence_, std::nullopt);
    if (!absence)
        return;
    const Milliseconds elapsed = Clock::now() - absence->since;
    // A brief absence is left to the ticks, unless the count ended within it: 80 ms away with 50
    // ms left still has to complete.
    if (elapsed <= NEGLIGIBLE_ABSENCE && elapsed <= absence->msLeft)
        return;
    timer_->setDelay(timer_->delay()); // A tick that is overdue is already counted.
    // Starts from the time left on leaving, so background ticks are not counted twice. With 60000
    // left and 10000 away the result is 50000, whether or not ticks ran meanwhile.
    countDownTo(absence->msLeft - elapsed);
}

} // namespace brisko
