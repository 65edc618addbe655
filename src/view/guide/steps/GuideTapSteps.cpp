#include "view/guide/steps/GuideTapSteps.h"

#include "framework/ui/core/Component.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

namespace brisko {
namespace {

/// A part without a name, such as the picture of a city on the chart, belongs to the control around it.
QString controlNameOf(const DisplayObject* tapped) {
    for (; tapped; tapped = tapped->parent()) {
        if (const auto* control = dynamic_cast<const Component*>(tapped); control && !control->customName().isEmpty())
            return control->customName();
    }
    return {};
}

} // namespace

void GuideMouseClickStep::onLayout() {
    drawHole();
    drawHighlights();
    showArrows();
}

void GuideMouseClickStep::onStart() {
    showText();
    Stage::getInstance().addEventListener(MouseEvent::CLICK, this, &GuideMouseClickStep::onTap);
}

void GuideMouseClickStep::onTap(const MouseEvent& tap) {
    if (pressed() && passes(tap))
        finish();
}

bool GuideMouseClickStep::passes(const MouseEvent& tap) const {
    if (record_->controlName.isEmpty())
        return operableArea().contains(onOverlay(tap.stagePosition));
    return controlNameOf(tap.target()) == record_->controlName;
}

void GuideMouseDoubleClickStep::onStart() {
    showText();
    Stage& stage = Stage::getInstance();
    stage.addEventListener(MouseEvent::MOUSE_DOWN, this, &GuideMouseDoubleClickStep::lendDoubleTaps);
    stage.addEventListener(MouseEvent::DOUBLE_CLICK, this, &GuideMouseDoubleClickStep::onTap);
}

/// Hardly any control reports double taps by itself, and on the others the step would never end.
void GuideMouseDoubleClickStep::lendDoubleTaps(const MouseEvent& press) {
    if (press.target()->doubleClickEnabled())
        return;
    onOver();
    borrower_ = press.target();
    borrower_->setDoubleClickEnabled(true);
}

void GuideMouseDoubleClickStep::onOver() {
    if (borrower_)
        borrower_->setDoubleClickEnabled(false);
    borrower_ = nullptr;
}

} // namespace brisko
