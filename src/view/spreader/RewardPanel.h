#pragma once

#include "components/BaseView.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class Label;

/// The referral screen's second tab: the player's referral points, and the rewards that they unlock.
class RewardPanel : public BaseView {
public:
    void updataReward(const SpreadRewardData& rewards);

private:
    void createChildren() override;

    Label* needIntegral = nullptr;
    Label* recordDesc = nullptr;
    DataGroup* proplarizeDataGroup = nullptr;
};

} // namespace brisko
