#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/PlayerRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// One day of the login streak. A tap on its picture claims a prize that is due.
class LoginRewardItemRender : public Row<ContinuouslyPrizeItemInfoData> {
public:
    static constexpr int HAVE_RECIVED = 0;
    static constexpr int NOT_RECIVED = 1;
    static constexpr int NOT_REACH = 2;

    /// The campaign that a claim names.
    int prizeID = 0;

protected:
    void createChildren() override;
    void draw(const ContinuouslyPrizeItemInfoData& prize) override;

private:
    void drawState(int state);
    void claim();

    Group* rewardGroup = nullptr;
    BitmapImage* due = nullptr;
    BitmapImage* bg = nullptr;
    Label* date = nullptr;
    Label* itemName = nullptr;
    Label* itemCount = nullptr;
    BitmapImage* claimed = nullptr;
};

} // namespace brisko
