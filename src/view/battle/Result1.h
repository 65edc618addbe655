#pragma once

#include "view/battle/ResultPopUp.h"

namespace brisko {

/// The result of a battle that dropped nothing.
class Result1 : public ResultPopUp {
public:
    void refresh(const BattleSummary& summary) override;

private:
    void createChildren() override;
    bool offersRematch(int sourceType) const override;

    BitmapImage* bgWin = nullptr;
    BitmapImage* bgLose = nullptr;
};

} // namespace brisko
