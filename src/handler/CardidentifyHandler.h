#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The card catalogue's replies.
struct CardidentifyHandler {
    static void GC_CARD_IDENTIFY_INFO(const Shared<CardEntityClientInfo>& card, const Shared<GrowthInfoData>& growth);
};

} // namespace brisko
