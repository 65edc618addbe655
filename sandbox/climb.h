#pragma once

#include "sandbox/base/Call.h"

namespace brisko::sandbox {

/// How far the player has climbed.
struct Climb {
    static constexpr auto section = "climb";
    /// The last is against the stage's boss.
    static constexpr int fightsPerStage = 3;

    /// The fights won, by the id of a row of stages.tsv.
    std::map<int, int> fights;
    std::set<int> tollsPaid;
    /// Counts down to the next raid boss.
    int fightsToEncounter = 7;
};

} // namespace brisko::sandbox
