/*
 * Sets the on-stage flag at the root of the tree, repaints and raises RESIZE on a new size, and
 * hands the focus from one object to the next.
 */
#include "platform/display/Stage.h"

#include "platform/input/KeyboardEvent.h"

namespace brisko {

void Stage::onCreated() {
    setOnStage(*this, true);
}

void Stage::setStageSize(QSize size) {
    if (std::exchange(size_, size) == size)
        return;
    invalidate();
    dispatchEvent(Event::RESIZE);
}

DisplayObject* Stage::focus() const {
    return focus_ && focus_->stage() ? focus_.get() : nullptr;
}

void Stage::setFocus(DisplayObject* object) {
    const Ref<DisplayObject> previous = focus_.get();
    const Ref<DisplayObject> next = object;
    if (previous == next)
        return;
    focus_ = object;
    if (previous)
        previous->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT, next));
    // A FOCUS_OUT listener may have moved the focus on, and then this object is not told that it
    // has it.
    if (next && focus_.get() == object)
        next->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN, previous));
}

} // namespace brisko
