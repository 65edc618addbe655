#pragma once

#include "components/effects/WordBanner.h"

namespace brisko {

/// Announces a raid boss met in a quest, a tomb or the tower, and offers the way to it.
class RaidYuDi : public WordBanner {
public:
    RaidYuDi();

    /// Shows and plays it. `origin` is the `ViewType` of the screen on which the boss was met.
    void show(int origin);
    void play() { stampWords(); }

private:
    void onNext() override;

    int origin_ = 0;
};

} // namespace brisko
