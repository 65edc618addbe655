#pragma once

#include "platform/sound/AudioOutput.h"

namespace brisko {

/// Plays through Qt Multimedia. Loading the codecs takes many frames and building a pipeline more
/// than one, so the players live on a thread of their own, started by the first sound. Without a
/// sound device nothing is played.
class SpeakerOutput final : public AudioOutput {
public:
    Ref<Playback> play(const Sound& sound, double volume, Ended onEnded) override;
};

} // namespace brisko
