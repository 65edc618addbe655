#pragma once

#include "components/effects/WordBanner.h"

namespace brisko {

/// Announces a completed mission, and offers the next.
class TaskComplete : public WordBanner {
public:
    TaskComplete();

    /// Shows the buttons, but no words until `play`. A `needCity` of 1 says that staying must reload the city too.
    void show(int resCityId, int resMissionId, int nextCityId, int nextMissionId, int needCity);
    void play() { stampWords(); }

private:
    void onStay() override;
    void onNext() override;

    int resCityId_ = 0;
    int resMissionId_ = 0;
    int nextCityId_ = 0;
    int nextMissionId_ = 0;
    int needCity_ = 0;
};

} // namespace brisko
