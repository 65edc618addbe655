#pragma once

#include "platform/core/Object.h"

namespace brisko {

class DisplayObject;

/// The modal state of one display object. Modality has no visual sign: the target stays opaque.
class ModalController {
public:
    void setTarget(DisplayObject* target);
    /// Also takes the keyboard focus from any field under the pop-up.
    void setModal();
    void removeModal();
    bool isModal() const { return modal_; }

    /// Of the opacity animation, in milliseconds.
    unsigned duration() const { return duration_; }
    void setDuration(unsigned duration) { duration_ = duration; }

private:
    void fadeIn();

    Weak<DisplayObject> target_;
    unsigned duration_ = 300;
    bool modal_ = false;
};

} // namespace brisko
