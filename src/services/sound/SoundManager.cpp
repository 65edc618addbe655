/*
 * Plays one piece of background music and overlapping effects, each as a `Voice`. Both kinds of
 * request go through `load`, which answers at once from the cache or later from the file, and then
 * reach `startBackground` or `startEffect`. Those two look at the switches when the sound is
 * ready, not when it was asked for.
 */
#include "services/sound/SoundManager.h"

#include "platform/core/Singleton.h"
#include "platform/io/File.h"
#include "platform/sound/Sound.h"
#include "services/ResourcePath.h"
#include "services/sound/Voice.h"

namespace brisko {

namespace {
constexpr int off = 1;
constexpr int on = 0;
} // namespace

SoundManager& SoundManager::getInstance() {
    return immortal<SoundManager>();
}

void SoundManager::playBackGroundSound(const QString& fileName) {
    // Set before `load`, which calls `startBackground` immediately for a cached sound, and that
    // compares the name.
    wantedBackground_ = fileName;
    load(fileName, {this, &SoundManager::startBackground});
}

void SoundManager::playEffectSound(const QString& fileName, int times) {
    load(fileName, {this, [this, times](Sound* sound) { startEffect(sound, times); }});
}

void SoundManager::ctrlSoundPlay(int backgroundOff, int backgroundVolume, int effectsOff, int effectVolume) {
    // Switching off ignores the volume passed along; the call that switches on again brings its
    // own. A change of volume alone also goes through `playerAllBackGound`, so the music starts
    // over.
    if (backgroundOff == off) {
        stopAllBackGound();
    } else if (backgroundOff != colseBackground_ || backgroundVolume != backgroundVolume_) {
        backgroundVolume_ = backgroundVolume;
        if (backVoice_)
            backVoice_->setVolume(backgroundVolume);
        playerAllBackGound();
    }

    closeEffect_ = effectsOff == off ? off : on;
    // Applies to effects started from now on; those already playing keep their volume.
    if (closeEffect_ == on)
        effectVolume_ = effectVolume;
}

void SoundManager::stopAllBackGound() {
    colseBackground_ = off;
    stopBackgroundSound();
}

void SoundManager::playerAllBackGound() {
    colseBackground_ = on;
    if (backVoice_)
        backVoice_->play();
}

void SoundManager::stopBackgroundSound() {
    // The voice is kept, so `playerAllBackGound` can start it again.
    if (backVoice_)
        backVoice_->stop();
}

void SoundManager::ClearBackgroundSound() {
    // Music that is still loading no longer matches when it arrives, so it does not start after
    // all.
    wantedBackground_.clear();
    backVoice_ = nullptr;
}

void SoundManager::load(const QString& fileName, const Callback<void(Sound*)>& onLoaded) {
    if (const Ref<Sound> cached = soundDic_.value(fileName)) {
        onLoaded(cached);
        return;
    }
    const auto onRead = [this, fileName, onLoaded](const std::optional<QByteArray>& bytes) {
        // A failed read is passed on as empty bytes. When no sound results, nothing is cached, and
        // the next request reads the file again.
        if (const Ref<Sound> sound = Sound::fromBytes(fileName, bytes.value_or(QByteArray()))) {
            soundDic_.insert(fileName, sound);
            onLoaded(sound);
        }
    };
    File::at(ResourcePath::getSoundPath(fileName)).readAsync({this, onRead});
}

void SoundManager::startBackground(Sound* sound) {
    // Music that was slow to load must not replace what has been asked for since.
    if (sound->name() != wantedBackground_)
        return;
    // Created even while the music is off, so that switching it on finds a voice to play.
    backVoice_ = make<Voice>(sound, Voice::ENDLESS, backgroundVolume_);
    if (colseBackground_ == on)
        backVoice_->play();
}

void SoundManager::startEffect(Sound* sound, int times) {
    if (closeEffect_ == off)
        return;
    // `effects_` keeps the voices alive while they sound; the finished ones are dropped here, at
    // the next effect.
    std::erase_if(effects_, [](const Voice* voice) { return !voice->playing(); });
    effects_.push_back(make<Voice>(sound, times, effectVolume_));
    effects_.back()->play();
}

} // namespace brisko
