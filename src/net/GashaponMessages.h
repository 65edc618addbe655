/*
 * Fixes the wire layouts for listing the machines, buying from one and looking at a card.
 */
#pragma once

#include "net/Message.h"

// The gacha machines.

namespace brisko {

inline namespace GashaponCGMessage {

BRISKO_REQUEST(CG_OPEN_GASHAPON);
BRISKO_REQUEST(CG_BUY_GASHAPON, S32 gashaponID);
BRISKO_REQUEST(CG_CARD_INFO, S16 addupRewardKind, S32 addupRewardId);

} // namespace GashaponCGMessage

BRISKO_REPLY(GC_OPEN_GASHAPON, List<GashaponInfo> machines);
BRISKO_REPLY(GC_BUY_GASHAPON, List<GashaponResultInfo> results, List<GrowthInfoData> growths);
BRISKO_REPLY(GC_UPDATE_GASHAPON, GashaponInfo machine);
// The layout has no optional parts: `heroAttribute` and `equipmentType` both travel whatever
// `type` is, and leaving one out would shift the rest.
BRISKO_REPLY(GC_CARD_INFO, S16 type, S16 heroAttribute, S16 equipmentType, Str name, Str description, Str largeIcon,
             S16 quality, S16 country, S32 health, S32 attack, S32 armor, GrowthInfoData growth);

} // namespace brisko
