#pragma once

#include "platform/display/Stage.h"
#include "platform/input/Gestures.h"
#include "platform/input/Pointer.h"
#include "platform/time/Frame.h"
#include "platform/time/MainLoop.h"

namespace brisko::test {

/// Makes a `T` that only the stage owns.
template <class T, class... Args>
T* onStage(Args&&... args) {
    return Stage::getInstance().addNew<T>(std::forward<Args>(args)...);
}

/// Runs frames without moving the clock. Three are enough for components and their parents to settle.
inline void runFrames(int count = 3) {
    while (count-- > 0)
        Frame::getInstance().tick();
}

/// In stage coordinates.
inline QPointF centreOf(const DisplayObject* object) {
    return object->getBounds(nullptr).center();
}

/// Counts the events of one type that an object hears.
class EventCount : public Object {
public:
    template <class Source, class E>
    EventCount(Source* source, EventType<E> type) {
        source->addEventListener(type, this, [this] { ++count; });
    }

    int count = 0;
};

} // namespace brisko::test
