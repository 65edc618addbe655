#pragma once

#include "platform/display/DisplayObject.h"

namespace brisko {

/// Finds what lies under a point. The tests are geometric: transparent fills and pixels count, and so do children
/// outside their parent's size.
class HitTest {
public:
    /// Whether `object` or a visible descendant has content at `point` of the object's own coordinates.
    static bool touches(const DisplayObject& object, QPointF point);
    /// The topmost interactive object that takes a tap at the stage point; the stage when there is none.
    static DisplayObject* targetAt(QPointF stagePoint);

    /// The left and top edges belong to a rectangle, the right and bottom ones to its neighbours.
    static bool inside(const QRectF& rect, QPointF point);

private:
    /// `point` of the parent's coordinates in those of `child`, unless the child is hidden or clipped there.
    static std::optional<QPointF> enter(const DisplayObject& child, QPointF point);
    static DisplayObject* targetIn(DisplayObject& object, QPointF point);
};

} // namespace brisko
