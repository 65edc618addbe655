/*
 * Reads remaining times from DelayTimerManager and hands them to lines that count down by
 * themselves. The manager is asked once per refresh, so a changed time appears only after another
 * refresh. A line's timer exists once its children are created, and run and stop need it.
 */
#include "view/gameUi/Countdowns.h"

#include "components/Theme.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/locale/LocaleManager.h"
#include "shell/timers/DelayTimerManager.h"

namespace brisko {
namespace {

constexpr double TIME_WIDTH = 140;

// Also serves as the timers' format callback, so a time of 0 or less reads as over instead of as a
// row of zeros.
QString timeText(int ms) {
    return ms > 0 ? TimerLabel::defaultFormat(ms) : tr("playerDetail.timeOver");
}

int remaining(int slot, int selector) {
    return DelayTimerManager::getInstance().getData(slot, selector);
}

} // namespace

void CountdownLine::createChildren() {
    add(Theme::label(caption_, Theme::body.colored(Theme::mist)),
        {.frame = {0, 0, SIZE.width() - TIME_WIDTH, SIZE.height()}});
    timer = add<TimerLabel>({.name = timerName_, .frame = {0, 0, TIME_WIDTH}, .touchable = false});
    Theme::apply(Theme::figure.colored(Theme::green).rightAligned(), *timer);
    timer->setFormatMSCallback(timeText);
}

void CountdownLine::run(int ms, const QString& instead) {
    // Ends an earlier countdown first, so that it can't go on and write over the fixed text.
    timer->reset();
    if (ms <= 0)
        return timer->setText(instead);
    timer->setMs(ms);
    timer->start();
}

void RecoveryCountdowns::createChildren() {
    const bool vim = figure_ == Figure::Vim;
    next = add<CountdownLine>({}, vim ? "nextVimReply" : "nextKillReply", tr("playerDetail.nextPoint"));
    all = add<CountdownLine>({}, vim ? "allVimReply" : "allKillReply", tr("playerDetail.allPoints"));
}

void RecoveryCountdowns::refresh() {
    using Type = DelayTimerType;
    const bool vim = figure_ == Figure::Vim;
    const int toFull = vim ? remaining(Type::VIMINDEX, Type::ALLVIM) : remaining(Type::KILLINDEX, Type::ALLKILL);
    const int toNext = vim ? remaining(Type::VIMINDEX, Type::NEXTVIM) : remaining(Type::KILLINDEX, Type::NEXTKILL);
    all->run(toFull, tr("playerDetail.maxInfo"));
    // A next-point time of 0 has two meanings, and toFull tells them apart. With toFull at 90000
    // the point is due but more are missing, so the line says the time is over; with toFull at 0
    // the figure is full.
    next->run(toNext, tr(toFull > 0 ? "playerDetail.timeOver" : "playerDetail.maxInfo"));
}

void RecoveryCountdowns::stop() {
    next->timer->stop();
    all->timer->stop();
}

int remainingProtection() {
    return remaining(DelayTimerType::AVOIDINDEX, DelayTimerType::AVOIDWAR);
}

} // namespace brisko
