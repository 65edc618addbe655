#pragma once

#include "platform/core/Singleton.h"

#include <optional>

namespace brisko {

class KeyboardEvent;

/// What the game does on Android when it goes to the background, returns or ends, and when the back key is pressed.
class AndroidLifecycle : public Singleton<AndroidLifecycle> {
private:
    struct SoundSwitches {
        int backgroundOff;
        int effectsOff;
    };

    void onCreated() override;
    void onDeactivate();
    void onActivate();
    void onKey(KeyboardEvent& event);

    /// The player's own, while the game is silent in the background.
    std::optional<SoundSwitches> savedSwitches_;
    bool exitQuestionPending_ = false;
};

} // namespace brisko
