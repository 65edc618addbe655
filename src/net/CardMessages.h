/*
 * Fixes the wire layouts through which the client reads cards, filters and pages through them, and
 * feeds, grows, baptizes or resurrects them. Fields carry no names or markers on the wire, so
 * their order here is the contract with the server. Records are written field by field in place: a
 * field added to `CardEntityClientInfo` moves everything behind it in each message that holds one.
 */
#pragma once

#include "net/Message.h"

// The card collection. `commit` is 0 for a preview and 1 to carry the operation out.

namespace brisko {

inline namespace CardCGMessage {

BRISKO_REQUEST(CG_QUERY_HERO_CARD_MODEL, List<S32> modelIds);
BRISKO_REQUEST(CG_QUERY_EQUIPMENT_CARD_MODEL, List<S32> modelIds);
BRISKO_REQUEST(CG_QUERY_CARD_ENTITY, List<Long> ids);
// Both lists are `List<bool>`, so the compiler accepts them swapped: types come first, qualities
// second.
BRISKO_REQUEST(CG_SET_SELECT_POLICY, List<bool> typeSelected, List<bool> qualitySelected, S16 sortPolicy);
BRISKO_REQUEST(CG_QUERY_SELECT_POLICY);
BRISKO_REQUEST(CG_QUERY_CARD_ENTITY_LIST, S32 start, Long id, List<S16> kinds, S16 mode);
BRISKO_REQUEST(CG_CARD_SACRIFICE, Long targetId, List<Long> fedIds, S8 commit);
// The card comes before `start` here, while `CG_QUERY_CARD_ENTITY_LIST` takes `start` first. Both
// are integers, so a call copied from one to the other may compile and ask for the wrong thing.
BRISKO_REQUEST(CG_QUERY_CARD_ENTITY_LIST_FOR_SACRIFICE, Long targetId, S32 start, List<bool> qualitySelected,
               S16 sortPolicy);
BRISKO_REQUEST(CG_QUERY_RESURRECT_COST, Long id);
BRISKO_REQUEST(CG_RESURRECT_HERO, Long id);
BRISKO_REQUEST(CG_PICK_INIT_RECOMMEND_CARD, S32 cardModelId);
BRISKO_REQUEST(CG_CARD_DETAIL, Long id);
BRISKO_REQUEST(CG_QUERY_GROWTH_CARD_LIST, S32 start, Long id, List<S16> kinds, S16 mode);
BRISKO_REQUEST(CG_QUERY_GROWTH_STUFF_CARD_LIST, Long mainId);
BRISKO_REQUEST(CG_QUERY_GROWTH_AUXI_CARD, Long mainId);
// Three ids of one type: (5, 6, 7, 0) previews the growth of card 5 with 6 as its stuff and 7 as
// the auxiliary, and a swapped pair would compile.
BRISKO_REQUEST(CG_CARD_GROWTH, Long mainId, Long stuffId, Long auxiliaryId, S8 commit);
BRISKO_REQUEST(CG_QUERY_STUFF_CARD_ENTITY, List<Long> ids);
BRISKO_REQUEST(CG_QUERY_BAPTIZE_CARD_LIST, S32 start, Long id, List<S16> kinds, S16 mode);
BRISKO_REQUEST(CG_QUERY_BAPTIZE_HELP_CARD_LIST, Long mainId, S32 start, List<bool> qualitySelected, S16 sortPolicy);
BRISKO_REQUEST(CG_CARD_BAPTIZE, Long mainId, List<Long> assistIds, S8 commit);
BRISKO_REQUEST(CG_MAIN_CARD_SACRIFICE_GUIDE);

} // namespace CardCGMessage

BRISKO_REPLY(GC_HERO_CARD_MODEL_INFO, List<HeroCard> models);
BRISKO_REPLY(GC_EQUIPMENT_CARD_MODEL_INFO, List<EquipmentCard> models);
BRISKO_REPLY(GC_HERO_CARD_ENTITY, List<HeroCardEntity> cards);
BRISKO_REPLY(GC_EQUIPMENT_CARD_ENTITY, List<EquipmentCardEntity> cards);
// The three lists are decoded one after another and nothing compares their lengths, so code that
// walks them with one index has to check that first.
BRISKO_REPLY(GC_CARD_ENTITY_CLIENT_INFO, List<CardEntityClientInfo> cards, List<S8> newFlags,
             List<GrowthInfoData> growths);
BRISKO_REPLY(GC_SELECT_POLICY, SelectPolicyClientInfo policy);
BRISKO_REPLY(GC_SET_SELECT_POLICY_RESPONSE, Str text);
BRISKO_REPLY(GC_CARD_ENTITY_LIST, List<CardEntitySimpleClientInfo> rows, S32 total, S32 start, S32 max);
// `commit` is part of the answer too, so a handler can tell a preview from a finished operation
// without remembering the request.
BRISKO_REPLY(GC_CARD_SACRIFICE_RESPONSE, S8 code, S32 needExp, S32 offerExp, S32 cost, S8 commit);
BRISKO_REPLY(GC_QUERY_RESURRECT_COST_RESPONSE, S32 cost, Long id);
BRISKO_REPLY(GC_INIT_RECOMMEND_CARD_LIST, List<CardEntitySimpleClientInfo> rows);
BRISKO_REPLY(GC_SHOW_CARD_INFO_PANEL, CardEntityClientInfo card, S8 newFlag, GrowthInfoData growth);
BRISKO_REPLY(GC_RESURRECT_HERO_RESULT, Long id);
// The four unused numbers hold their place: without them both growth records would be read from
// the wrong bytes.
BRISKO_REPLY(GC_CARD_SACRIFICE_PROCESS, CardEntityClientInfo before, CardEntityClientInfo after, S32 unused1,
             S32 unused2, S32 unused3, S32 unused4, GrowthInfoData growthBefore, GrowthInfoData growthAfter,
             S8 levelType);
// Not the layout of `GC_CARD_ENTITY_LIST`: the place of `max` is unused here and a fee follows it.
BRISKO_REPLY(GC_CARD_ENTITY_LIST_FOR_SACRIFICE, List<CardEntitySimpleClientInfo> rows, S32 total, S32 start, S32 unused,
             S32 fee);
BRISKO_REPLY(GC_CARD_DETAIL, CardDetail detail);
BRISKO_REPLY(GC_QUERY_GROWTH_STUFF_CARD_LIST, List<CardEntityKindClientInfo> rows);
BRISKO_REPLY(GC_QUERY_GROWTH_AUXI_CARD, CardEntityClientInfo card, S8 newFlag, GrowthInfoData growth, S32 count,
             Str text);
BRISKO_REPLY(GC_CARD_GROWTH_RESPONSE, S8 code, S32 value, S32 cost, Str text, S8 commit);
BRISKO_REPLY(GC_STUFF_CARD_ENTITY_CLIENT_INFO, List<CardEntityClientInfo> cards, List<S8> newFlags,
             List<GrowthInfoData> growths);
// Sends the card once, with its attributes before and after, where `GC_CARD_SACRIFICE_PROCESS`
// sends the whole card twice.
BRISKO_REPLY(GC_CARD_GROWTH_PROCESS, CardEntityClientInfo card, S8 newFlag, GrowthInfoData growth,
             HeroCardAttrData before, HeroCardAttrData after);
BRISKO_REPLY(GC_QUERY_BAPTIZE_CARD_LIST, List<CardEntitySimpleClientInfo> rows, S32 total, S32 start, S32 max);
BRISKO_REPLY(GC_QUERY_BAPTIZE_HELP_CARD_LIST, List<CardEntityBaptizeClientInfo> rows, S32 total, S32 start, S32 max);
BRISKO_REPLY(GC_CARD_BAPTIZE_RESPONSE, S8 code, S32 unused, S32 cost, S8 commit);
BRISKO_REPLY(GC_CARD_ENTITY_LIST_NEWLY, List<CardEntitySimpleClientInfo> rows, S32 total, S32 start, S32 max);

} // namespace brisko
