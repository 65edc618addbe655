/*
 * Narrows the event's target to a DisplayObject, or null for another dispatcher.
 */
#include "platform/input/MouseEvent.h"

#include "platform/display/DisplayObject.h"

namespace brisko {

DisplayObject* MouseEvent::target() const {
    return dynamic_cast<DisplayObject*>(Event::target());
}

} // namespace brisko
