/*
 * Runs one drag from press to landing. `begin` records the drag and listens to the stage; each
 * move shifts the dragged object, offers it to the objects under the pointer and refreshes the
 * cursor; the release ends the drag and lets `settle` drop it, leave it or slide it back.
 * Listeners steer this from outside through `acceptDragDrop` and `showFeedback`, which change
 * `dropTarget_` and `feedback_` in the middle of a dispatch. The code therefore reads both again
 * after sending an event.
 */
#include "framework/ui/managers/DragManager.h"

#include "framework/ui/managers/CursorManager.h"
#include "platform/display/Stage.h"
#include "platform/input/Pointer.h"
#include "platform/tween/Tween.h"

namespace brisko {

namespace {

constexpr double SLIDE_BACK_TIME = 0.3;

/// The topmost object at the point that takes the pointer, looking through the dragged one.
DisplayObject* objectAt(DisplayObject& object, QPointF point, const DisplayObject* dragged) {
    // An object without a parent skips the hit test, so a search from the stage goes on to its
    // children wherever the point is.
    if (&object == dragged || !object.visible() || (object.parent() && !object.hitTestPoint(point)))
        return nullptr;
    if (auto* container = dynamic_cast<Sprite*>(&object); container && container->mouseChildren()) {
        // Later children lie on top, so the search runs backwards and the first find wins.
        for (int index = container->numChildren() - 1; index >= 0; --index) {
            if (DisplayObject* found = objectAt(*container->getChildAt(index), point, dragged))
                return found;
        }
    }
    // The object itself is the answer when none of its children took the point.
    return object.isInteractive() && object.mouseEnabled() ? &object : nullptr;
}

/// A point of the stage as a position for the object.
QPointF positionFor(const DisplayObject& object, QPointF onStage) {
    return object.parent() ? object.parent()->globalToLocal(onStage) : onStage;
}

void moveOnStage(DisplayObject& object, QPointF onStage) {
    object.setPosition(positionFor(object, onStage));
}

} // namespace

void DragManager::doDrag(DisplayObject* initiator, const DragOptions& options) {
    DragManagerImpl::getInstance().begin(*initiator, options);
}

void DragManager::acceptDragDrop(DisplayObject* target) {
    DragManagerImpl::getInstance().dropTarget_ = target;
}

bool DragManager::isDragging() {
    const auto& drag = DragManagerImpl::getInstance().drag_;
    return drag && drag->started;
}

std::optional<DragManager::Feedback> DragManager::getFeedback() {
    // Empty until a listener shows a feedback, and emptied again by the release.
    return DragManagerImpl::getInstance().feedback_;
}

void DragManager::showFeedback(Feedback feedback) {
    DragManagerImpl& manager = DragManagerImpl::getInstance();
    manager.feedback_ = feedback;
    if (feedback == NONE)
        CursorManager::removeCursor();
    else
        CursorManager::setCursor(manager.cursors[feedback]);
}

void DragManagerImpl::Drag::tidyUp() const {
    if (options.image)
        options.image->removeFromParent();
    dragged->setAlpha(alphaBefore);
}

void DragManagerImpl::begin(DisplayObject& initiator, const DragOptions& options) {
    // A new drag doesn't wait for the last one to slide home: the animation is stopped, the object
    // put at its start and its looks restored before anything is recorded. Otherwise a second drag
    // of the same object would take the dimmed opacity for its normal one.
    if (const auto earlier = std::exchange(slidingBack_, std::nullopt)) {
        Tween::killTweensOf(earlier->dragged);
        moveOnStage(*earlier->dragged, earlier->start);
        earlier->tidyUp();
    }
    if (drag_)
        drag_->tidyUp();

    Stage& stage = Stage::getInstance();
    const Ref<DisplayObject> dragged = options.image ? options.image.get() : &initiator;
    const QPointF start = initiator.localToGlobal();
    moveOnStage(*dragged, start + options.offset);
    // `started` is still false here, so a press without a move doesn't count as dragging. The
    // opacity is noted now because the first move dims the object.
    drag_ = Drag{&initiator, dragged, options, start, Pointer::getInstance().position(), dragged->alpha()};

    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &DragManagerImpl::onPointerMove);
    stage.addEventListener(MouseEvent::MOUSE_UP, this, &DragManagerImpl::onRelease);
    stage.addEventListener(Stage::MOUSE_LEAVE, this, &DragManagerImpl::onRelease);
}

void DragManagerImpl::onPointerMove() {
    // Listeners are handed copies, since any of them may start another drag.
    if (!std::exchange(drag_->started, true))
        send(DragEvent::DRAG_START, *drag_->initiator, Drag(*drag_));
    followPointer(*drag_);
    // An empty feedback differs from NONE, so a fresh drag does notify; just an explicit NONE
    // turns the offers off.
    if (feedback_ != DragManager::NONE)
        notifyObjectsUnderPointer(Drag(*drag_));
    updateCursor();
}

void DragManagerImpl::followPointer(Drag& drag) {
    Stage& stage = Stage::getInstance();
    drag.dragged->setAlpha(drag.options.alpha);
    // The image joins the stage with the first move, not with the press.
    if (drag.options.image && !drag.options.image->stage())
        stage.addChild(drag.options.image);

    const QPointF pointer = Pointer::getInstance().position();
    // Moving by the pointer's step keeps the distance between the two: from (100, 50) to (110, 45)
    // the object goes 10 right and 5 up. At an edge of the stage the step on that axis is dropped,
    // though `lastPointer` still advances.
    QPointF step = pointer - std::exchange(drag.lastPointer, pointer);
    if (pointer.x() <= 0 || pointer.x() >= stage.stageWidth())
        step.setX(0);
    if (pointer.y() <= 0 || pointer.y() >= stage.stageHeight())
        step.setY(0);
    moveOnStage(*drag.dragged, drag.dragged->localToGlobal() + step);
}

void DragManagerImpl::notifyObjectsUnderPointer(const Drag& drag) {
    const Ref<DisplayObject> under = objectAt(Stage::getInstance(), Pointer::getInstance().position(), drag.dragged);
    // With a target from an earlier move, the walk up from the object under the pointer either
    // meets it again, and nothing more is due, or the target is told that the drag left it.
    if (const Ref<DisplayObject> previous = dropTarget_) {
        if (offerToAncestors(under, drag))
            return;
        send(DragEvent::DRAG_EXIT, *previous, drag);
        // A listener may have accepted during the walk or the exit event; that newer target must
        // stay. If A accepts while C was the target, C gets its exit, A is kept and the loop below
        // doesn't run.
        if (dropTarget_ == previous)
            dropTarget_ = nullptr;
    }
    for (Ref<DisplayObject> object = under; object && !dropTarget_; object = object->parent())
        send(DragEvent::DRAG_ENTER, *object, drag);
}

/// True when the walk reached the drop target; false when it ran out or another object took over.
bool DragManagerImpl::offerToAncestors(DisplayObject* start, const Drag& drag) {
    for (Ref<DisplayObject> object = start; object; object = object->parent()) {
        if (object == dropTarget_) {
            send(DragEvent::DRAG_OVER, *object, drag);
            return true;
        }
        send(DragEvent::DRAG_ENTER, *object, drag);
        // The object has just accepted in its own listener, so its ancestors are not asked.
        if (object == dropTarget_)
            break;
    }
    return false;
}

void DragManagerImpl::updateCursor() {
    // `setCursor` is ignored while a picture is shown, so the old one has to go first.
    CursorManager::removeCursor();
    if (feedback_ != DragManager::NONE && !isOverDropTarget())
        CursorManager::setCursor(cursors[DragManager::REJECT]);
    else if (feedback_ == DragManager::MOVE)
        CursorManager::setCursor(cursors[DragManager::MOVE]);
}

void DragManagerImpl::onRelease() {
    Stage::getInstance().removeEventListeners(this);
    CursorManager::removeCursor();
    // Emptied before the events, so `isDragging` is false for their listeners and one of them can
    // begin a new drag. The target and the feedback stay until the end, because `settle` reads
    // them.
    const Drag drag = *std::exchange(drag_, std::nullopt);
    send(DragEvent::DRAG_COMPLETE, *drag.initiator, drag);
    if (drag.started) {
        settle(drag);
        if (const Ref<DisplayObject> target = dropTarget_)
            send(DragEvent::DRAG_EXIT, *target, drag);
    }
    dropTarget_ = nullptr;
    feedback_.reset();
}

// Over the drop target the object lands; otherwise a feedback of NONE leaves it where it is, and
// any other value, or none at all, sends it home.
void DragManagerImpl::settle(const Drag& drag) {
    DisplayObject& dragged = *drag.dragged;
    if (isOverDropTarget()) {
        const Ref<DisplayObject> target = dropTarget_;
        dragged.setWidth(dragged.width() * drag.options.dropScale);
        dragged.setHeight(dragged.height() * drag.options.dropScale);
        // Centres the scaled object: 40 wide at a scale of 1.5 becomes 60, which leaves 40 in a
        // target 100 wide, so it sits 20 from the left. Room below zero makes it overhang evenly.
        const QPointF room(target->width() - dragged.width(), target->height() - dragged.height());
        moveOnStage(dragged, target->localToGlobal() + room / 2);
        drag.tidyUp();
        send(DragEvent::DRAG_DROP, *target, drag);
    } else if (feedback_ == DragManager::NONE) {
        drag.tidyUp();
    } else {
        // Kept during the animation so that `begin` can finish it early; the image and the dimmed
        // opacity last until the slide ends.
        slidingBack_ = drag;
        const QPointF home = positionFor(dragged, drag.start);
        Tween::to(&dragged, SLIDE_BACK_TIME, {.x = home.x(), .y = home.y()}).then(this, [this] {
            std::exchange(slidingBack_, std::nullopt)->tidyUp();
        });
    }
}

// Having accepted is not enough: the pointer may have moved off the target since.
bool DragManagerImpl::isOverDropTarget() const {
    return dropTarget_ && dropTarget_->hitTestPoint(Pointer::getInstance().position());
}

void DragManagerImpl::send(EventType<DragEvent> type, DisplayObject& to, const Drag& drag) {
    to.dispatchEvent(DragEvent(type, drag.initiator, drag.options.image, drag.options.source));
}

} // namespace brisko
