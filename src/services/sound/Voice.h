#pragma once

#include "platform/core/Object.h"

namespace brisko {

class Playback;
class Sound;

/// Plays one sound a number of times. It falls silent when it is destroyed.
class Voice : public Object {
public:
    static constexpr int ENDLESS = 0;
    static constexpr int FULL_VOLUME = 100;

    Voice(Ref<Sound> sound, int time, int volume) : sound_(std::move(sound)), time_(time), volume_(volume) {}

    /// From the beginning, even when it is playing.
    void play();
    void stop() { channel_ = nullptr; }
    bool playing() const { return channel_ != nullptr; }
    void setVolume(int volume);

private:
    void startChannel();
    void onChannelEnded(bool played);
    double channelVolume() const { return static_cast<double>(volume_) / FULL_VOLUME; }

    Ref<Sound> sound_;
    int time_;
    int volume_;
    int count_ = 0;
    Ref<Playback> channel_;
};

} // namespace brisko
