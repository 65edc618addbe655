/*
 * Holds the one output shared by all callers, and falls back to a silent one whenever none is set,
 * even after install(nullptr).
 */
#include "platform/sound/AudioOutput.h"

#include "platform/core/Singleton.h"
#include "platform/sound/SilentOutput.h"

namespace brisko {

AudioOutput& AudioOutput::current() {
    auto& output = immortal<std::shared_ptr<AudioOutput>>();
    if (!output)
        output = std::make_shared<SilentOutput>();
    return *output;
}

void AudioOutput::install(std::shared_ptr<AudioOutput> output) {
    immortal<std::shared_ptr<AudioOutput>>() = std::move(output);
}

} // namespace brisko
