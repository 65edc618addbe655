/*
 * Puts the record's text on the overlay, whole or letter by letter, and waits for taps. All
 * changes go through `showUpTo`, which drops the timer once the whole text is out. `onTap` reads a
 * missing timer as typing that is complete.
 */
#include "view/guide/steps/GuideTextStep.h"

#include "platform/input/MouseEvent.h"
#include "platform/time/Timer.h"
#include "view/guide/GuideMask.h"

namespace brisko {
namespace {

// A text of 100 characters takes about 3.2 seconds.
constexpr Milliseconds TYPING_INTERVAL = 32;

} // namespace

void GuideTextStep::onLayout() {
    drawDimming();
    drawHighlights();
    showArrows();
    // The box is emptied and moved into place, so no earlier text shows before `onStart`.
    showUpTo(0);
}

void GuideTextStep::onStart() {
    mask_->addEventListener(MouseEvent::CLICK, this, &GuideTextStep::onTap);
    if (record_->textMode != GuideTextMode::TYPED)
        return showUpTo(record_->guideText.size());
    typing_ = make<Timer>(TYPING_INTERVAL);
    typing_->addEventListener(Timer::TIMER, this, &GuideTextStep::typeNext);
    typing_->start();
}

void GuideTextStep::showUpTo(qsizetype length) {
    shown_ = length;
    if (shown_ >= record_->guideText.size())
        typing_ = nullptr;
    if (mask_)
        mask_->showGuideText(record_->guideText.left(shown_), record_->textPosX, record_->textPosY);
}

void GuideTextStep::typeNext() {
    // A character outside the basic plane takes two units, and half of it must not be shown. For a
    // letter, an emoji and a letter, `shown_` goes 1, 3, 4.
    const bool isPair = shown_ < record_->guideText.size() && record_->guideText[shown_].isHighSurrogate();
    showUpTo(shown_ + (isPair ? 2 : 1));
}

void GuideTextStep::onTap() {
    if (!pressed())
        return;
    if (typing_)
        showUpTo(record_->guideText.size());
    else
        finish();
}

void GuideTextStep::onOver() {
    typing_ = nullptr;
    mask_->showGuideText({}, 0, 0);
}

} // namespace brisko
