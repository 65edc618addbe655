/*
 * Fixes the wire layouts for reading a user's lineup, whole or by slot, and for changing the hero
 * or equipment in a slot.
 */
#pragma once

#include "net/Message.h"

// The battle lineup. `operation` is 0 to put a card in and 1 to take it out.

namespace brisko {

inline namespace LineupCGMessage {

BRISKO_REQUEST(CG_QUERY_LINEUP, Long userId);
BRISKO_REQUEST(CG_QUERY_LINEUP_SMALL_ICONS, Long userId);
BRISKO_REQUEST(CG_QUERY_LINEUP_CLIENT_INFO, S32 slot, Long userId);
BRISKO_REQUEST(CG_LINEUP_EQUIPMENT_OPERATION, S32 slot, S16 operation, Long equipmentId);
// (2, 0, 77) puts card 77 in slot 2 and (2, 1, 77) takes it out; the id travels in both cases.
BRISKO_REQUEST(CG_LINEUP_HERO_OPERATION, S32 slot, S16 operation, Long heroId);
BRISKO_REQUEST(CG_QUERY_HERO_SLOT_EXPAND_INFO);

} // namespace LineupCGMessage

BRISKO_REPLY(GC_LINEUP_INFO, List<HeroSlot> heroSlots);
// Decoding does not compare `slotCount` with the length of either list.
BRISKO_REPLY(GC_LINEUP_SMALL_ICONS, List<Str> icons, S32 slotCount, List<S16> statuses);
BRISKO_REPLY(GC_LINEUP_CLIENT_INFO, HeroSlotClientInfo info, S32 attackTotal, S32 armorTotal, S32 healthTotal,
             GrowthInfoData growth);
BRISKO_REPLY(GC_LINEUP_EQUIPMENT_OPERATION_RESPONSE, Str text);
BRISKO_REPLY(GC_LINEUP_HERO_OPERATION_RESPONSE, Str text);
BRISKO_REPLY(GC_QUERY_HERO_SLOT_EXPAND_INFO_RESPONSE, S32 levelNeeded, S32 friendsNeeded, S32 friends);

} // namespace brisko
