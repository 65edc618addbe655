#pragma once

#include "platform/core/Callback.h"

#include <QHash>
#include <QString>

#include <vector>

namespace brisko {

class Sound;
class Voice;

/// The background music and the sound effects. Sounds are named by their file in the sound folder, loaded on first
/// use and kept; one that cannot be loaded is silently not played.
class SoundManager : public Object {
public:
    static SoundManager& getInstance();

    /// Replaces the music, or restarts it. While the music is switched off, it waits for the switch.
    void playBackGroundSound(const QString& fileName);
    void playEffectSound(const QString& fileName, int times = 1);

    /// Applies the player's switches (1 is off) and volumes (0 to 100). A pair that did not change is left alone.
    void ctrlSoundPlay(int backgroundOff, int backgroundVolume, int effectsOff, int effectVolume);

    /// Switch the music off, and on again from its beginning.
    void stopAllBackGound();
    void playerAllBackGound();
    /// Stops the music without touching the switch.
    void stopBackgroundSound();
    /// Stops the music and forgets it.
    void ClearBackgroundSound();

private:
    void load(const QString& fileName, const Callback<void(Sound*)>& onLoaded);
    void startBackground(Sound* sound);
    void startEffect(Sound* sound, int times);

    QHash<QString, Ref<Sound>> soundDic_;
    int colseBackground_ = 0;
    int backgroundVolume_ = 100;
    int closeEffect_ = 0;
    int effectVolume_ = 100;
    /// The music asked for last, which may still be loading.
    QString wantedBackground_;
    Ref<Voice> backVoice_;
    std::vector<Ref<Voice>> effects_;
};

} // namespace brisko
