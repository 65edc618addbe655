/*
 * Asks the sound manager for music and effects and checks what reaches the audio output, a silent
 * one that keeps a record. Sounds load through the main loop, so the helpers settle it after a
 * request; the test that wants a sound still loading calls the manager directly.
 */
#include "platform/sound/SilentOutput.h"
#include "platform/time/MainLoop.h"
#include "services/sound/SoundManager.h"
#include "tests/support/TemporaryDevice.h"

#include <gtest/gtest.h>

namespace brisko {
namespace {

class SoundTest : public testing::Test {
protected:
    using Playing = std::vector<std::pair<QString, double>>;

    void playMusic(const QString& name) {
        sounds.playBackGroundSound(name);
        MainLoop::settle();
    }
    void playEffect(const QString& name, int times = 1) {
        sounds.playEffectSound(name, times);
        MainLoop::settle();
    }

    SoundManager& sounds = SoundManager::getInstance();
    // Throws std::bad_cast if another kind of output is installed.
    SilentOutput& output = dynamic_cast<SilentOutput&>(AudioOutput::current());
};

TEST_F(SoundTest, TheBundleHoldsEverySoundOfTheGame) {
    const QStringList names = {"bg.mp3",          "fightBG.mp3",   "button.mp3",          "fightYuDi.mp3",
                               "fightLight.mp3",  "fightOver.mp3", "missioncomplete.mp3", "execute.mp3",
                               "openBox.mp3",     "niudan.mp3",    "enhanceZhaPai.mp3",   "enhanceLevelUp.mp3",
                               "enhanceOver.mp3", "xilian.wav",    "jinhua.wav"};
    for (const QString& name : names)
        playEffect(name);
    EXPECT_EQ(output.started(), names);
}

TEST_F(SoundTest, MusicRepeatsWithoutEndAndAnEffectAsOftenAsAsked) {
    playMusic("bg.mp3");
    playEffect("button.mp3", 3);
    playEffect("execute.mp3");
    // Three rounds use up the effect's three plays; the other two would reveal a fourth, while the
    // music goes on.
    for (int round = 0; round < 5; ++round)
        output.finishAll();

    EXPECT_EQ(output.started().count("button.mp3"), 3);
    EXPECT_EQ(output.started().count("execute.mp3"), 1);
    EXPECT_EQ(output.playing(), (Playing{{"bg.mp3", 1}}));

    output.finishAll(false);
    EXPECT_EQ(output.playing(), Playing{}) << "a device that cannot play is not asked over and over";
}

TEST_F(SoundTest, EachSwitchActsOnItsOwnKindOnly) {
    // Music comes first, then effects, each as a switch, where 1 means off, and a volume in
    // percent.
    sounds.ctrlSoundPlay(1, 100, 1, 100);
    playMusic("bg.mp3");
    playEffect("button.mp3");
    EXPECT_EQ(output.started(), QStringList{});

    // Switching music on starts the "bg.mp3" asked for while it was off. The effect asked for at
    // that time is not made up for.
    sounds.ctrlSoundPlay(0, 50, 1, 100);
    sounds.ctrlSoundPlay(0, 50, 0, 25);
    playEffect("button.mp3");
    EXPECT_EQ(output.started(), QStringList({"bg.mp3", "button.mp3"}));
    EXPECT_EQ(output.playing(), (Playing{{"bg.mp3", 0.5}, {"button.mp3", 0.25}}));

    // Switching off stops the music but lets an effect that has begun play out.
    sounds.ctrlSoundPlay(1, 100, 1, 100);
    EXPECT_EQ(output.playing(), (Playing{{"button.mp3", 0.25}}));
}

TEST_F(SoundTest, TheMusicAskedForLastWinsOverOneStillLoading) {
    playMusic("bg.mp3");
    sounds.playBackGroundSound("fightBG.mp3");
    playMusic("bg.mp3");
    EXPECT_EQ(output.playing(), (Playing{{"bg.mp3", 1}}));
}

TEST_F(SoundTest, ASoundThatFailsToLoadIsTriedAgain) {
    const test::TemporaryDevice device;
    playEffect("late.wav");
    // Neither a missing file nor an unreadable one is remembered as a failure, so the third
    // request loads the sound.
    device.addToBundle("resource/public/sound/late.wav", "<html>not a sound</html>");
    playEffect("late.wav");
    EXPECT_EQ(output.started(), QStringList{});

    device.addToBundle("resource/public/sound/late.wav", "RIFF");
    playEffect("late.wav");
    EXPECT_EQ(output.started(), QStringList{"late.wav"});
}

} // namespace
} // namespace brisko
