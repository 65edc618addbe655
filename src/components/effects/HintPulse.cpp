/*
 * Keeps a hint fading between faint and full by letting the end of each tween start the next.
 */
#include "components/effects/HintPulse.h"

#include "platform/display/DisplayObject.h"
#include "platform/tween/Tween.h"

namespace brisko {
namespace {

constexpr double FAINT = 0.2;
constexpr double FIRST_FADE_SECONDS = 1;
constexpr double FADE_SECONDS = 0.5;

void fade(DisplayObject* hint, double alpha, double seconds) {
    // Tied to the hint, so the chain ends with it. From 0.2 the next goal is 1, and from 1 it is
    // 0.2.
    Tween::to(hint, seconds, {.alpha = alpha}).then(hint, [hint, alpha] {
        fade(hint, alpha < 1 ? 1 : FAINT, FADE_SECONDS);
    });
}

} // namespace

void pulseHint(DisplayObject* hint) {
    hint->setAlpha(1);
    fade(hint, FAINT, FIRST_FADE_SECONDS);
}

} // namespace brisko
