/*
 * Keeps the rectangle that the keyboard covers and announces changes to it on the stage.
 */
#include "platform/input/SoftKeyboard.h"

#include "platform/display/Stage.h"

namespace brisko::SoftKeyboard {
namespace {

QRectF current;

} // namespace

QRectF rect() {
    return current;
}

void setRect(const QRectF& covered) {
    // Stored before the events go out, so that their listeners already get the new rect().
    if (std::exchange(current, covered) == covered)
        return;
    Stage& stage = Stage::getInstance();
    if (covered.isEmpty()) {
        stage.dispatchEvent(DEACTIVATE);
    } else {
        stage.dispatchEvent(ACTIVATING);
        stage.dispatchEvent(ACTIVATE);
    }
}

} // namespace brisko::SoftKeyboard
