#pragma once

#include "view/mall/ShopCardDetail.h"

namespace brisko {

class PriceTag;

/// A card of the pub, large. A row gives it the price, and the server's answer opens it. It buys without asking.
class PubItemDetail : public ShopCardDetail {
public:
    void setData(const Shared<PubItemInfo>& offer);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void onAccept() override;

    PriceTag* price = nullptr;
    Shared<PubItemInfo> offer_;
};

} // namespace brisko
