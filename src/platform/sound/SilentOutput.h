#pragma once

#include "platform/sound/AudioOutput.h"

#include <QStringList>

#include <vector>

namespace brisko {

/// Plays nothing and notes what it was asked to play. Its plays last until they are stopped or finishAll() is called.
class SilentOutput final : public AudioOutput {
public:
    Ref<Playback> play(const Sound& sound, double volume, Ended onEnded) override;

    /// The name of every sound started so far, in order.
    const QStringList& started() const { return started_; }
    /// The name and volume of every play that is going on.
    std::vector<std::pair<QString, double>> playing() const;
    /// Ends the plays that are going on, as a success or as a failure of the device.
    void finishAll(bool played = true);

private:
    struct Play;

    QStringList started_;
    std::vector<Weak<Play>> plays_;
};

} // namespace brisko
