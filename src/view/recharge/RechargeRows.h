#pragma once

#include "framework/ui/containers/ItemRender.h"
#include "model/player/PlayerModelLocator.h"
#include "model/records/PlayerRecords.h"

namespace brisko {

class BitmapImage;
class Label;

/// Bubbles up from a row whose product the player wants, with the product's id at the store.
inline constexpr EventType<DataEvent<QString>> PURCHASE{"purchase"};

/// A product of the store.
class RechargeItemRender : public Row<RechargeProductEntry> {
    void createChildren() override;
    void draw(const RechargeProductEntry& product) override;
    void buy();

    BitmapImage* heap = nullptr;
    Label* info = nullptr;
    Label* info2 = nullptr;
};

/// A package: a product with a bonus, which can be bought only so many times.
class RechargeItemRenderSham : public Row<ChargeGradeRewardInfo> {
    void createChildren() override;
    void draw(const ChargeGradeRewardInfo& package) override;
    void buy();

    Label* title = nullptr;
    Label* info = nullptr;
    Label* info2 = nullptr;
    Label* info3 = nullptr;
};

} // namespace brisko
