/*
 * Stands in for a sound device by keeping a list of plays. The list holds weak pointers, so a play
 * lasts only as long as the caller keeps its Ref, and dropped ones are skipped.
 */
#include "platform/sound/SilentOutput.h"

#include "platform/sound/Sound.h"

namespace brisko {

struct SilentOutput::Play : Playback {
    void setVolume(double value) override { volume = value; }

    QString name;
    double volume = 1;
    Ended onEnded;
};

Ref<Playback> SilentOutput::play(const Sound& sound, double volume, Ended onEnded) {
    const auto play = make<Play>();
    play->name = sound.name();
    play->volume = volume;
    play->onEnded = onEnded;
    started_ << sound.name();
    std::erase(plays_, nullptr);
    plays_.emplace_back(play);
    return play;
}

std::vector<std::pair<QString, double>> SilentOutput::playing() const {
    std::vector<std::pair<QString, double>> result;
    for (const Play* play : plays_) {
        if (play)
            result.emplace_back(play->name, play->volume);
    }
    return result;
}

void SilentOutput::finishAll(bool played) {
    // The list is emptied first, so a callback may start a new play without disturbing this loop
    // or having it ended too.
    for (const Play* play : std::exchange(plays_, {})) {
        if (play)
            play->onEnded(played);
    }
}

} // namespace brisko
