#pragma once

#include "view/guide/steps/GuideStepBase.h"

namespace brisko {

class MouseEvent;

/// Waits for a drag between the two rectangles of the record's event, "mouse_drag x,y,w,h x,y,w,h".
class GuideMouseDragStep : public GuideStepBase {
protected:
    void onLayout() override;
    void onStart() override;

private:
    void onPress(const MouseEvent& press);
    void onRelease(const MouseEvent& release);

    QRectF from_;
    QRectF to_;
    bool pressedAtStart_ = false;
};

} // namespace brisko
