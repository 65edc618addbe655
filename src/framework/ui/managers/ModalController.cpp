/*
 * Keeps a modal flag for a weakly held target and animates its opacity to 1 on both changes;
 * without a target the flag stays as it was.
 */
#include "framework/ui/managers/ModalController.h"

#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"

namespace brisko {

void ModalController::setTarget(DisplayObject* target) {
    target_ = target;
}

void ModalController::setModal() {
    if (!target_)
        return;
    modal_ = true;
    fadeIn();
    Stage::getInstance().setFocus(nullptr);
}

void ModalController::removeModal() {
    if (!target_)
        return;
    modal_ = false;
    target_->setAlpha(1);
    fadeIn();
}

void ModalController::fadeIn() {
    // The tween takes seconds, so the default of 300 becomes 0.3.
    Tween::to(target_.get(), duration_ / 1000.0, {.alpha = 1});
}

} // namespace brisko
