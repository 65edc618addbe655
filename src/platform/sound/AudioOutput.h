#pragma once

#include "platform/core/Callback.h"

#include <memory>

namespace brisko {

class Sound;

/// One play of one sound. Destroying it stops the play, and its end is then never reported.
class Playback : public Object {
public:
    virtual void setVolume(double volume) = 0;
};

/// Where sounds come out. Game sounds always mix with those of other programs.
class AudioOutput {
public:
    /// Called between frames: with true at the sound's end, with false when it could not be played.
    using Ended = Callback<void(bool played)>;

    virtual ~AudioOutput() = default;

    /// `volume` goes from 0 to 1.
    virtual Ref<Playback> play(const Sound& sound, double volume, Ended onEnded) = 0;

    /// A SilentOutput, until another is installed.
    static AudioOutput& current();
    static void install(std::shared_ptr<AudioOutput> output);
};

} // namespace brisko
