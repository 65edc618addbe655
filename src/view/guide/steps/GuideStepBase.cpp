/*
 * Holds the life cycle and the drawing that the kinds of step share. `layout` clears the overlay
 * and lets the kind draw, `start` listens for presses and lets the kind begin, and `over` undoes
 * both the listeners and the references. A kind ends itself through `finish`, which calls `over`
 * and then asks the overlay for the next step. Step objects are used again for later records, so
 * state must not survive from one to the next.
 */
#include "view/guide/steps/GuideStepBase.h"

#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"
#include "platform/time/Scheduler.h"
#include "view/guide/GuideLayoutHelper.h"
#include "view/guide/GuideMask.h"

#include <stdexcept>

namespace brisko {

void GuideStepBase::putGuideStepData(const Shared<GuideStepInfoData>& record) {
    if (!record)
        throw std::invalid_argument("value is null");
    record_ = record;
}

void GuideStepBase::putGuideMask(GuideMask* mask) {
    if (!mask)
        throw std::invalid_argument("gm is null");
    mask_ = mask;
}

// `over` empties both references, so they must be put again before each `layout` and `start`.
void GuideStepBase::requireRecordAndMask() const {
    if (!record_)
        throw std::logic_error("record_ is null");
    if (!mask_)
        throw std::logic_error("mask_ is null");
}

void GuideStepBase::layout() {
    requireRecordAndMask();
    // `over` leaves the surface painted, so without this the last step's dimming and borders would
    // lie under the new ones.
    mask_->graphics().clear();
    onLayout();
}

void GuideStepBase::start() {
    requireRecordAndMask();
    // A press noted for an earlier record would otherwise let `pressed` accept a tap that began
    // before this step.
    pressed_ = false;
    // On its way down no control can keep a press to itself, but one on the bare stage has no way down.
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &GuideStepBase::notePress, {.capture = true});
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, [this] { notePress(); });
    onStart();
}

void GuideStepBase::over() {
    // Listeners and timed calls go first, so none of them can reach a step that is half taken
    // down.
    Stage::getInstance().removeEventListeners(this);
    Scheduler::cancelAll(this);
    // The mask is held weakly and may be gone. `onOver` is skipped then, so a kind may use `mask_`
    // there without a check.
    if (mask_) {
        onOver();
        mask_->removeEventListeners(this);
        // `hideArrow` ignores a number without an arrow, so nobody has to track which ones were
        // shown.
        for (int n = 1; n <= GuideMask::ARROW_COUNT; ++n)
            mask_->hideArrow(n);
    }
    mask_ = nullptr;
    record_ = nullptr;
}

void GuideStepBase::finish() {
    // `over` clears `mask_`, so the overlay is kept here for the call that follows.
    const Ref<GuideMask> mask = mask_.get();
    // This must come before `nextStep`, which may give this same object its next record. Cleaning
    // up afterwards would wipe that record.
    over();
    if (mask)
        mask->nextStep();
}

QPointF GuideStepBase::onOverlay(QPointF stagePoint) const {
    return mask_ ? mask_->globalToLocal(stagePoint) : stagePoint;
}

QRectF GuideStepBase::operableArea() const {
    // The conversion to `QRectF` keeps position and size, so the right edge is x plus width: 10
    // and 50 give 60, where `QRect::right` would give 59.
    return QRect(record_->operationalPosX, record_->operationalPosY, record_->operationalWidth,
                 record_->operationalHeight);
}

void GuideStepBase::showText() {
    if (record_->guideText.isEmpty())
        mask_->hideGuideText();
    else
        mask_->showGuideText(record_->guideText, record_->textPosX, record_->textPosY);
}

void GuideStepBase::showArrows() {
    const auto show = [this](int n, int x, int y, int angle) {
        // Both coordinates must be above 0, so a record leaves an arrow out with 0,0, and 120,0
        // shows none either.
        if (x > 0 && y > 0)
            mask_->showArrow(n, x, y, angle);
    };
    const GuideStepInfoData& step = *record_;
    show(1, step.arrow1PosX, step.arrow1PosY, step.arrow1Angle);
    show(2, step.arrow2PosX, step.arrow2PosY, step.arrow2Angle);
    show(3, step.arrow3PosX, step.arrow3PosY, step.arrow3Angle);
}

void GuideStepBase::drawHighlights() {
    const auto draw = [this](int x, int y, int width, int height, int color, int thickness) {
        // `drawBorder` skips an empty area or a thickness of 0, so unused highlights need no test
        // here.
        GuideLayoutHelper::drawBorder(&mask_->graphics(), Rgb(color), thickness, QRect(x, y, width, height));
    };
    const GuideStepInfoData& step = *record_;
    draw(step.highlite1PosX, step.highlite1PosY, step.highlite1Width, step.highlite1Height, step.highlite1BorderColor,
         step.highlite1BorderThickness);
    draw(step.highlite2PosX, step.highlite2PosY, step.highlite2Width, step.highlite2Height, step.highlite2BorderColor,
         step.highlite2BorderThickness);
    draw(step.highlite3PosX, step.highlite3PosY, step.highlite3Width, step.highlite3Height, step.highlite3BorderColor,
         step.highlite3BorderThickness);
    draw(step.highlite4PosX, step.highlite4PosY, step.highlite4Width, step.highlite4Height, step.highlite4BorderColor,
         step.highlite4BorderThickness);
    draw(step.highlite5PosX, step.highlite5PosY, step.highlite5Width, step.highlite5Height, step.highlite5BorderColor,
         step.highlite5BorderThickness);
}

void GuideStepBase::drawHole() {
    GuideLayoutHelper::drawHoleyMask(&mask_->graphics(), Rgb(record_->maskColorInt), record_->maskAlpha,
                                     {mask_->width(), mask_->height()}, operableArea());
    // The border is drawn after the dimming, to lie on top of it. A record without an operable
    // area gets full dimming and no border.
    GuideLayoutHelper::drawBorder(&mask_->graphics(), Rgb(record_->operationalBorderColor),
                                  record_->operationalBorderThickness, operableArea());
}

void GuideStepBase::drawDimming() {
    GuideLayoutHelper::drawFullyMask(&mask_->graphics(), Rgb(record_->maskColorInt), record_->maskAlpha,
                                     {mask_->width(), mask_->height()});
}

} // namespace brisko
