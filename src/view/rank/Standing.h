#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

class Label;

/// The player's own place and score on a leaderboard, side by side: 623 × 72.
class Standing : public Group {
public:
    void show(int score, int place);

private:
    void createChildren() override;

    Label* jifen = nullptr;
    Label* paiming = nullptr;
};

} // namespace brisko
