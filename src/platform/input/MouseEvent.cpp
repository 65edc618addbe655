#include "platform/input/MouseEvent.h"

#include "platform/display/DisplayObject.h"

namespace brisko {

DisplayObject* MouseEvent::target() const {
    return dynamic_cast<DisplayObject*>(Event::target());
}

QPointF MouseEvent::localPosition() const {
    return target() ? target()->globalToLocal(stagePosition) : stagePosition;
}

} // namespace brisko
