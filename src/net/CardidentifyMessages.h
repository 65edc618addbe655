/*
 * Fixes the wire layouts for listing the catalogue and opening an entry.
 */
#pragma once

#include "net/Message.h"

// The card catalogue.

namespace brisko {

inline namespace CardidentifyCGMessage {

BRISKO_REQUEST(CG_QUERY_CARD_IDENTIFY_LIST, S32 cardType, S32 start);
BRISKO_REQUEST(CG_QUERY_CARD_IDENTIFY_INFO, S32 cardType, S32 cardModelId);

} // namespace CardidentifyCGMessage

BRISKO_REPLY(GC_CARD_IDENTIFY_LIST, S32 cardType, List<CardIdentifyClientInfo> entries, S32 total);
// The record's last field does not travel and has its default after decoding; a field appended to
// the record would become the omitted one instead.
BRISKO_REPLY(GC_CARD_IDENTIFY_INFO, WithoutLastField<CardEntityClientInfo> card, GrowthInfoData growth);

} // namespace brisko
