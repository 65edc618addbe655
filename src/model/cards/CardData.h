#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// A card as every card picture, sheet and reveal takes it.
struct CardData {
    Shared<CardEntityClientInfo> cardEntityClientInfo{};
    Shared<GrowthInfoData> growthInfoData{}; ///< null when there are no growth stars to show
    int newCard = 0;                         ///< 1 when a draw gave a card that the player never had
    int count = 0;                           ///< copies in a tower reward, or assist cards held

    // Only of assist cards.
    int status = 0;
    int cardModelId = 0;
    int cardKind = 0; ///< 0 re-rolls the skill, any other value raises its level
    QString skillName{};
};

} // namespace brisko
