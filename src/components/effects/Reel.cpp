/*
 * Moves a strip of symbols down behind a window, one full turn per tween, until a stop is asked
 * for. setIndex only records the stop; endStep looks at it when the running turn ends and then
 * starts either the final run or another turn.
 */
#include "components/effects/Reel.h"

#include "framework/ui/core/Skin.h"
#include "platform/display/Bitmap.h"
#include "platform/display/StripWindow.h"
#include "platform/tween/Tween.h"

namespace brisko {

namespace {

constexpr double TURN_SECONDS = 0.7;

} // namespace

void Reel::onCreated() {
    Sprite::onCreated();
    const Skin symbols = QStringLiteral("Art('taskAssets/reel/%1.png')").arg(QLatin1String(design_.name));
    strip1 = make<Bitmap>(symbols.picture());
    stripWindow = addNew<StripWindow>(strip1, QSize(WIDTH, WIDTH));
}

void Reel::playSpin() {
    if (isRunning())
        return;
    // Drops the stop of the previous spin, which would otherwise end this one after a single turn.
    bFlag_ = false;
    step();
}

void Reel::setIndex(int row, const Callback<>& atRest) {
    bFlag_ = true;
    targetIndex_ = row;
    callbackFunc_ = atRest;
}

bool Reel::isRunning() const {
    return Tween::isTweening(strip1);
}

void Reel::step() {
    Tween::to(strip1, TURN_SECONDS, {.y = strip1->y() + design_.rows * WIDTH, .ease = Ease::Linear})
        .then(this, &Reel::endStep);
}

void Reel::endStep() {
    if (bFlag_)
        finalRun();
    else
        step();
}

// With 4 rows, 1 final turn, current row 0 and target 3, it moves 4 - 3 + 0 + 4 = 5 rows.
void Reel::finalRun() {
    // The strip only ever moves down, so the rows come by from the last to the first.
    const int rows = design_.rows - targetIndex_ + curIndex_ + design_.finalTurns * design_.rows;
    curIndex_ = targetIndex_;
    Tween::to(strip1, design_.finalSeconds, {.y = strip1->y() + rows * WIDTH}).then(callbackFunc_);
}

} // namespace brisko
