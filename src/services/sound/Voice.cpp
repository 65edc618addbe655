/*
 * Repeats a sound by starting a new channel whenever one ends, until the count is reached or
 * `stop` is called.
 */
#include "services/sound/Voice.h"

#include "platform/sound/AudioOutput.h"

namespace brisko {

void Voice::play() {
    count_ = 0;
    startChannel();
}

void Voice::setVolume(int volume) {
    volume_ = volume;
    if (channel_)
        channel_->setVolume(channelVolume());
}

void Voice::startChannel() {
    stop();
    channel_ = AudioOutput::current().play(*sound_, channelVolume(), {this, &Voice::onChannelEnded});
}

void Voice::onChannelEnded(bool played) {
    // With `time_` 2, the first end counts 1 and restarts, the second counts 2 and stops.
    // `ENDLESS` is 0, which the count has already passed at the first comparison.
    if (played && ++count_ != time_)
        startChannel();
    else
        stop();
}

} // namespace brisko
