#pragma once

#include "platform/text/TextField.h"

namespace brisko {

/// Markup that fades in and, when it is told to disappear, fades out after a while and leaves its parent.
class FadeAbleTextField : public TextField {
public:
    using Completion = Callback<void(FadeAbleTextField&)>;

    static constexpr int DEFAULT_HIDE_DELAY = 10;

    /// In seconds: how long the text stays, and how long it takes to fade out.
    int hideDelay = DEFAULT_HIDE_DELAY;
    int hideDuration = 0;

    explicit FadeAbleTextField(const Completion& onGone = {}, bool showOnAdd = false, bool autoDisappear = false);

    /// Shows a new field that disappears by itself.
    static Ref<FadeAbleTextField> show(const QString& html, Sprite* container, QPointF at,
                                       const Completion& onGone = {}, int fadeOutSeconds = 0, int holdSeconds = 3);
    void show(const QString& html, int fadeOutSeconds = 0, int holdSeconds = DEFAULT_HIDE_DELAY,
              const Completion& onGone = {});
    /// Stops fading and becomes empty and transparent.
    void reset();

private:
    void onFirstAdded();
    void fadeIn();
    void fadeOut();
    void disappear();

    Completion onGone_;
    bool autoDisappear_;
};

} // namespace brisko
