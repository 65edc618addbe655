#pragma once

#include "view/guide/steps/GuideStepBase.h"

namespace brisko {

class DisplayObject;
class MouseEvent;

/// Waits for a tap on the control that the record names, or else inside the hole. The control reacts first.
class GuideMouseClickStep : public GuideStepBase {
protected:
    void onLayout() override;
    void onStart() override;
    void onTap(const MouseEvent& tap);

private:
    bool passes(const MouseEvent& tap) const;
};

/// The same for a double tap.
class GuideMouseDoubleClickStep : public GuideMouseClickStep {
protected:
    void onStart() override;
    void onOver() override;

private:
    void lendDoubleTaps(const MouseEvent& press);

    Weak<DisplayObject> borrower_;
};

} // namespace brisko
