/*
 * Plays whole gestures by calling Pointer and Keyboard directly; a drag also advances MainLoop
 * before each of its steps.
 */
#include "platform/input/Gestures.h"

#include "platform/input/Keyboard.h"
#include "platform/input/Pointer.h"
#include "platform/time/MainLoop.h"

namespace brisko::gestures {

void tap(QPointF at) {
    Pointer::getInstance().press(at);
    Pointer::getInstance().release(at);
}

void drag(QPointF from, QPointF to, Milliseconds duration) {
    constexpr int STEPS = 10;
    Pointer& pointer = Pointer::getInstance();
    pointer.press(from);
    for (int step = 1; step <= STEPS; ++step) {
        // With the default duration each step lasts 30 ms, and the tenth brings the pointer to
        // `to` before the release.
        MainLoop::advance(duration / STEPS);
        pointer.move(from + (to - from) * step / STEPS);
    }
    pointer.release(to);
}

void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    Keyboard::press(key, modifiers);
    Keyboard::release(key, modifiers);
}

} // namespace brisko::gestures
