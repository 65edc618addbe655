/*
 * Writes a prefix and one or two numbers as markup, and blinks a number that changes. change
 * records the latest value and starts the timer; onTick counts the blink down and then lets the
 * latest value replace the shown one. redraw rebuilds the whole text from that state.
 */
#include "components/figures/ShineLabel.h"

#include "framework/utils/Markup.h"
#include "platform/time/Timer.h"

namespace brisko {
namespace {

constexpr Milliseconds TICK = 100;
constexpr int BLINK_TICKS = 10;

} // namespace

ShineLabel::ShineLabel() : timer_(make<Timer>(TICK)) {
    timer_->addEventListener(Timer::TIMER, this, &ShineLabel::onTick);
}

void ShineLabel::setLabel(const QString& label) {
    if (std::exchange(label_, label) != label)
        redraw();
}

void ShineLabel::commitProperties() {
    html_ = true; // A style kind may have switched it off.
    Label::commitProperties();
}

void ShineLabel::change(Figure& figure, int value) {
    figure.latest = value;
    // The first value appears at once, without a blink. Later ones last 10 ticks of 100 ms.
    if (!std::exchange(figure.written, true)) {
        figure.shown = value;
        redraw();
    }
    if (figure.shown != value) {
        figure.ticksLeft = BLINK_TICKS;
        timer_->start();
    }
}

void ShineLabel::onTick() {
    for (Figure* figure : {&first_, &second_}) {
        if (figure->ticksLeft == 0 || --figure->ticksLeft == 0)
            figure->shown = figure->latest;
    }
    // Both figures share the timer, so it runs until neither is blinking.
    if (first_.ticksLeft == 0 && second_.ticksLeft == 0)
        timer_->reset();
    redraw();
}

void ShineLabel::redraw() {
    setText(label_ + markupOf(first_) + (second_.latest > 0 ? u'/' + markupOf(second_) : QString()));
}

QString ShineLabel::markupOf(const Figure& figure) const {
    // Odd ticks are coloured and even ones white.
    const bool lit = timer_->currentCount() % 2 == 1 && figure.ticksLeft > 0;
    const QString& blinkColor = figure.shown < figure.latest ? upColor : downColor;
    return fillPlaceholders("<font color='{0}' size='20'>{1}</font>", {lit ? blinkColor : "#ffffff", figure.shown});
}

} // namespace brisko
