#pragma once

#include "framework/ui/containers/Group.h"

#include <array>

namespace brisko {

/// Four large words across the middle of the screen, which are stamped one after the other. It belongs at the screen's
/// origin.
class WordStamps : public Group {
public:
    /// The art folder holds `word1.png` to `word4.png` (144 × 144).
    explicit WordStamps(const QString& artFolder) : artFolder_(artFolder) {}

    void play(const Callback<>& done = {}) { stamp(0, done); }
    /// Stops, and hides the words.
    void rewind();

private:
    void createChildren() override;
    void stamp(std::size_t word, const Callback<>& done);

    QString artFolder_;
    /// Each holds its word centred on its origin, so that the word scales about its middle.
    std::array<Group*, 4> pivots_{};
};

} // namespace brisko
