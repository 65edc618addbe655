#pragma once

#include "platform/display/DisplayObject.h"

#include <QRegion>

namespace brisko {

/// Works out what must be painted again. Only the branches in which something changed are visited, and an object that
/// merely moved is not looked into, so scrolling costs the same for a long list as for a short one. What
/// changes behind an opaque picture is no damage.
class Damage {
public:
    /// The part of the stage that changed since the last call.
    static QRegion take();

private:
    using Rects = std::vector<QRectF>;

    /// Adds the object's damage, in its parent's coordinates, and marks it as painted.
    static void collect(DisplayObject& object, Rects& damage);
    static Rects collectInside(DisplayObject& object);
};

} // namespace brisko
