#pragma once

#include "components/BaseView.h"
#include "model/records/RecordsFwd.h"

// The three blocks of the referral screen's first tab.

namespace brisko {

class Button;
class Label;

/// The player's referral code, to copy and hand on.
class SpreaderInfo : public BaseView {
public:
    void updataInfo(const SpreaderDataInfo& info);

private:
    void createChildren() override;

    Label* gameNike = nullptr;
    Label* spreadAccount = nullptr;
    Label* recommendLable = nullptr;
};

/// The player's share of the diamonds that referred players have bought.
class MoneyBack : public BaseView {
public:
    void updataBackData(const SpreadBackData& rebate);

private:
    void createChildren() override;

    Label* allStonLabel = nullptr;
    Label* currStone = nullptr;
    Label* cumuDrawNum = nullptr;
    Label* chargeDiamondDesc = nullptr;
    Button* getBtn = nullptr;
};

/// How referrals work.
class DescribeSpread : public BaseView {
    void createChildren() override;
};

} // namespace brisko
