#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/ShopRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// What a machine gives for a number of draws. The server grants it unasked; a tap only asks what it is.
class ExtraRewardItemRender : public Row<GashaponAddupAwardData> {
    void createChildren() override;
    void draw(const GashaponAddupAwardData& bonus) override;
    void askForCard();

    BitmapImage* bg = nullptr;
    Label* num = nullptr;
    BitmapImage* rewardTag = nullptr;
    Label* rewardFactor = nullptr;
};

} // namespace brisko
