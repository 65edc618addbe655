#pragma once

#include "model/records/ShopRecords.h"

namespace brisko {

/// The server offers an item's use, or its purchase, with a 1 in the record; any other value offers nothing.
inline bool offersUse(const BagItemInfo& item) {
    return item.ifCanUse == 1;
}

inline bool offersPurchase(const BagItemInfo& item) {
    return item.ifCanBuy == 1;
}

} // namespace brisko
