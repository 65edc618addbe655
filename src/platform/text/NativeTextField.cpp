/*
 * Puts an editable text field straight on a stage and turns its focus changes into soft keyboard
 * events. It starts with an empty rectangle, so it needs a view port before it has any size.
 */
#include "platform/text/NativeTextField.h"

#include "platform/display/Stage.h"
#include "platform/input/KeyboardEvent.h"

namespace brisko {

NativeTextField::NativeTextField() {
    setEditable(true);
    setViewPort({});
    addEventListener(FocusEvent::FOCUS_IN, this, &NativeTextField::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, [this] { dispatchEvent(SOFT_KEYBOARD_DEACTIVATE); });
}

void NativeTextField::setStage(Stage* stage) {
    if (stage)
        stage->addChild(this);
    else
        removeFromParent();
}

void NativeTextField::setViewPort(const QRectF& rect) {
    setPosition(rect.topLeft());
    setWidth(rect.width());
    setHeight(rect.height());
}

// Does nothing while the field is on no stage, so setStage() has to come first.
void NativeTextField::assignFocus() {
    if (stage())
        stage()->setFocus(this);
}

void NativeTextField::onFocusIn() {
    dispatchEvent(SOFT_KEYBOARD_ACTIVATING);
    dispatchEvent(SOFT_KEYBOARD_ACTIVATE);
}

} // namespace brisko
