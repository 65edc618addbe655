/*
 * Runs a text through a chain of tweens: fade in, hold, fade out, then removal and the onGone_
 * callback. The text starts transparent, and the chain begins either with show or when the field
 * is first added to the stage. Without autoDisappear_ it stops after the fade in and the text
 * stays.
 */
#include "components/text/FadeAbleTextField.h"

#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"

namespace brisko {
namespace {

constexpr double FADE_IN_SECONDS = 0.2;

} // namespace

FadeAbleTextField::FadeAbleTextField(const Completion& onGone, bool showOnAdd, bool autoDisappear)
    : onGone_(onGone), autoDisappear_(autoDisappear) {
    setSelectable(false);
    setMultiline(true);
    setAutoSize(true);
    setAlpha(0);
    if (showOnAdd)
        addEventListener(Event::ADDED_TO_STAGE, this, &FadeAbleTextField::onFirstAdded);
}

Ref<FadeAbleTextField> FadeAbleTextField::show(const QString& html, Sprite* container, QPointF at,
                                               const Completion& onGone, int fadeOutSeconds, int holdSeconds) {
    // Passes false for showOnAdd, as the call to show below starts the fade itself.
    const Ref<FadeAbleTextField> field = container->addNew<FadeAbleTextField>(onGone, false, true);
    field->setPosition(at);
    field->show(html, fadeOutSeconds, holdSeconds, onGone);
    return field;
}

void FadeAbleTextField::show(const QString& html, int fadeOutSeconds, int holdSeconds, const Completion& onGone) {
    setHtmlText(html);
    hideDuration = fadeOutSeconds;
    hideDelay = holdSeconds;
    onGone_ = onGone;
    fadeIn();
}

void FadeAbleTextField::reset() {
    // Ends a running chain without its last step: the field stays in its parent and onGone_ is not
    // called.
    Tween::killTweensOf(this);
    setText({});
    setAlpha(0);
}

void FadeAbleTextField::onFirstAdded() {
    // Removed so that adding the field again later does not restart the fade.
    removeEventListener(Event::ADDED_TO_STAGE, this, &FadeAbleTextField::onFirstAdded);
    fadeIn();
}

void FadeAbleTextField::fadeIn() {
    // A chain still running from an earlier text would otherwise fade out and remove the new one.
    Tween::killTweensOf(this);
    Tween::to(this, FADE_IN_SECONDS, {.alpha = 1}).then(this, &FadeAbleTextField::fadeOut);
}

void FadeAbleTextField::fadeOut() {
    if (autoDisappear_)
        Tween::to(this, hideDuration, {.alpha = 0, .delay = double(hideDelay)})
            .then(this, &FadeAbleTextField::disappear);
}

void FadeAbleTextField::disappear() {
    removeFromParent();
    onGone_(*this);
}

} // namespace brisko
