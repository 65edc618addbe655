#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/records/ShopRecords.h"

namespace brisko {

class BitmapImage;
class DataGroup;
class Label;
class PriceTag;

/// A gacha machine, with the player's counts and the bonuses for drawing often. Its button draws without asking.
class GashaponItemRender : public Row<GashaponInfo> {
    void createChildren() override;
    void draw(const GashaponInfo& machine) override;
    void showCounters(const GashaponInfo& machine);
    void placeCounters(const GashaponInfo& machine);
    void openDetail();
    void buy();

    BitmapImage* frame = nullptr;
    BitmapImage* gashponItemIcon = nullptr;
    Label* gashaponName = nullptr;
    Label* gashaponDesc = nullptr;
    BitmapImage* sellPush = nullptr;
    Label* gashaponTicket = nullptr;
    Label* continuousNum = nullptr;
    Label* givenTimes = nullptr;
    Label* freeGet = nullptr;
    PriceTag* price = nullptr;
    Group* bonuses = nullptr;
    DataGroup* extraRewardList = nullptr;
};

} // namespace brisko
