#pragma once

#include "components/effects/WordBanner.h"

namespace brisko {

/// Announces a passed stage, and offers the next. Both buttons raise `REWARD_NEXT`.
class ClimbComplete : public WordBanner {
public:
    ClimbComplete();

    /// Prepares it, still hidden, to lead to that stage.
    void show(int towerId, int questId);
    void play();

private:
    void onStay() override;
    void onNext() override;

    int towerId_ = 0;
    int questId_ = 0;
};

} // namespace brisko
