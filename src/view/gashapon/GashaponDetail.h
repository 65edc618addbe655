#pragma once

#include "model/records/RecordsFwd.h"
#include "view/mall/ShopDetail.h"

namespace brisko {

class Label;

/// A gacha machine, large, with a button that draws from it.
class GashaponDetail : public ShopDetail {
public:
    void setData(const Shared<GashaponInfo>& machine);

private:
    void createChildren() override;
    void onAccept() override;

    Label* gashaponName = nullptr;
    BitmapImage* bg = nullptr;
    PriceTag* price = nullptr;
    Shared<GashaponInfo> data_;
};

} // namespace brisko
