#pragma once

#include "platform/core/Callback.h"
#include "view/battle/BattleRecord.h"

namespace brisko {

class HeadEx;

/// Plays the rounds of a boss battle, step by step, on the heads of one of two layouts. One playback runs at a time.
struct Play {
    /// Where a head flies to strike the boss.
    static inline int MOVETO_POSX = 0;
    static inline int MOVETO_POSY = 0;
    /// A skip is pending.
    static inline bool isEnd = false;

    /// Register the layout with nine heads and the one with five. Where the heads stand now is their home.
    static void init1(const std::vector<HeadEx*>& heads, HeadEx* boss, const Callback<>& onEnd);
    static void init2(const std::vector<HeadEx*>& heads, HeadEx* boss, const Callback<>& onEnd);

    /// Without rounds nothing happens. The layout's `onEnd` is called a second after the last step.
    static void play1(const std::optional<BattleRounds>& rounds);
    static void play2(const std::optional<BattleRounds>& rounds);

    /// Skips what is left once the current step is over.
    static void playEnd() { isEnd = true; }
    /// Drops the playback without calling its `onEnd`, sends the heads home and forgets a pending skip.
    static void stop();
};

} // namespace brisko
