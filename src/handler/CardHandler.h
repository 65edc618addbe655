#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The card collection's replies. Most wrap a card and its growth into one `CardData`.
struct CardHandler {
    /// Sends the choice of a first card. Despite the name it leaves at once: no flush would follow it.
    static void CG_PICK_INIT_RECOMMEND_CARD_CACHE(int cardModelId);
    static void GC_CARD_ENTITY_CLIENT_INFO(const List<CardEntityClientInfo>& cards, const List<int>& newFlags,
                                           const List<GrowthInfoData>& growths);
    static void GC_STUFF_CARD_ENTITY_CLIENT_INFO(const List<CardEntityClientInfo>& cards, const List<int>& newFlags,
                                                 const List<GrowthInfoData>& growths);
    static void GC_INIT_RECOMMEND_CARD_LIST(const List<CardEntitySimpleClientInfo>& rows);
    static void GC_SHOW_CARD_INFO_PANEL(const Shared<CardEntityClientInfo>& card, int newFlag,
                                        const Shared<GrowthInfoData>& growth);
    static void GC_CARD_SACRIFICE_PROCESS(const Shared<CardEntityClientInfo>& before,
                                          const Shared<CardEntityClientInfo>& after, int unused1, int unused2,
                                          int unused3, int unused4, const Shared<GrowthInfoData>& growthBefore,
                                          const Shared<GrowthInfoData>& growthAfter, int levelType);
    static void GC_QUERY_GROWTH_AUXI_CARD(const Shared<CardEntityClientInfo>& card, int newFlag,
                                          const Shared<GrowthInfoData>& growth, int count, const QString& text);
    static void GC_CARD_GROWTH_RESPONSE(int code, int value, int cost, const QString& text, int commit);
    static void GC_CARD_GROWTH_PROCESS(const Shared<CardEntityClientInfo>& card, int newFlag,
                                       const Shared<GrowthInfoData>& growth, const Shared<HeroCardAttrData>& before,
                                       const Shared<HeroCardAttrData>& after);
    static void GC_QUERY_BAPTIZE_HELP_CARD_LIST(const List<CardEntityBaptizeClientInfo>& rows, int total, int start,
                                                int max);
};

} // namespace brisko
