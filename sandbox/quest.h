#pragma once

#include "sandbox/base/Call.h"

namespace brisko::sandbox {

/// How far the player has come along the rows of quests.tsv, which are played in order.
struct Voyage {
    static constexpr auto section = "voyage";

    /// The quests before this row are done; it has `score` per cent.
    int frontier = 0;
    int score = 0;
    /// The mission that the player looked at last.
    int missionId = 1;
    /// Counts through the drops, which take turns.
    int nextDrop = 0;
};

} // namespace brisko::sandbox
