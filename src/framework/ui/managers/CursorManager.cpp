/*
 * Swaps the system pointer for a picture on the stage. The static calls go to one shared
 * implementation, whose `picture_` doubles as the sign that a cursor is active: the stage
 * listeners are there just as long as it is set, so their handlers use it without a check.
 */
#include "framework/ui/managers/CursorManager.h"

#include "framework/ui/core/Component.h"
#include "platform/display/Stage.h"
#include "platform/input/Pointer.h"

namespace brisko {

void CursorManager::setCursor(const Skin& cursor, double xOffset, double yOffset) {
    CursorManagerImpl::getInstance().setCursor(cursor, {xOffset, yOffset});
}

void CursorManager::removeCursor() {
    CursorManagerImpl::getInstance().removeCursor();
}

void CursorManager::setBusyCursor() {
    setCursor(CursorManagerImpl::getInstance().busyCursor);
}

void CursorManagerImpl::setCursor(const Skin& cursor, QPointF offset) {
    if (picture_)
        return;
    picture_ = cursor.create();
    if (!picture_)
        return;
    offset_ = offset;
    letTapsThrough(*picture_);
    Stage& stage = Stage::getInstance();
    stage.addChild(picture_);
    stage.addEventListener(MouseEvent::MOUSE_MOVE, this, &CursorManagerImpl::followPointer);
    stage.addEventListener(Stage::MOUSE_LEAVE, this, &CursorManagerImpl::onPointerLeave);
    // Puts the picture in place at once instead of at the next move.
    followPointer();
}

void CursorManagerImpl::removeCursor() {
    if (!picture_)
        return;
    std::exchange(picture_, nullptr)->removeFromParent();
    Stage::getInstance().removeEventListeners(this);
    Pointer::getInstance().setHidden(false);
}

void CursorManagerImpl::followPointer() {
    // Repeated on each move, because leaving the stage brings the system pointer back.
    Pointer::getInstance().setHidden(true);
    picture_->setPosition(Pointer::getInstance().position() + offset_);
    picture_->setVisible(true);
}

// The listeners stay, so the next move over the stage shows the picture again.
void CursorManagerImpl::onPointerLeave() {
    Pointer::getInstance().setHidden(false);
    picture_->setVisible(false);
}

} // namespace brisko
