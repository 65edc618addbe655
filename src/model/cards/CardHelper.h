#pragma once

#include "model/cards/CardData.h"

namespace brisko {

/// Turns the other shapes in which the server sends cards into the full card, so that one
/// picture serves every screen.
struct CardHelper {
    static Shared<CardEntityClientInfo>
    cardEntityBaptizeClientInfo2cardentity(const CardEntityBaptizeClientInfo& assist);
    static Shared<CardEntityClientInfo> gashapon2cardentity(const GashaponResultInfo& result);
    static Shared<CardEntityClientInfo> towerCardreward2cardentity(const TowerCardRewardInfoData& reward);
    static Shared<CardEntityClientInfo> cardreward2cardentity(const CardRewardInfoData& reward);
    /// The hero of a lineup slot, without its id.
    static Shared<CardEntityClientInfo> heroSlot2cardentity(const HeroSlotClientInfo& slot);

    static Shared<CardData> wrap(Shared<CardEntityClientInfo> card, Shared<GrowthInfoData> growth = {});
    /// The first card with the first growth pair; null when either list is empty.
    static Shared<CardData> wrapFirst(const List<CardEntityClientInfo>& cards, const List<GrowthInfoData>& growths);
    static List<CardData> wrapAll(const List<CardEntityBaptizeClientInfo>& assists);

    // Each card with the growth pair of its position; none when the lists differ in length.
    static List<CardData> wrapAll(const List<GashaponResultInfo>& results, const List<GrowthInfoData>& growths);
    static List<CardData> wrapAll(const List<TowerCardRewardInfoData>& rewards, const List<GrowthInfoData>& growths);
    static List<CardData> wrapAll(const List<CardRewardInfoData>& rewards, const List<GrowthInfoData>& growths);
};

} // namespace brisko
