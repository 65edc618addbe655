#pragma once

#include "view/battle/ResultPopUp.h"

namespace brisko {

class CardPicNew;
class TreasureDetail;

/// The result of a battle that dropped a card or an item.
class Result2 : public ResultPopUp {
public:
    void refresh(const BattleSummary& summary) override;
    void clear() override;

private:
    void createChildren() override;
    bool offersRematch(int sourceType) const override;

    CardPicNew* cardPic = nullptr;
    TreasureDetail* treasureDetail = nullptr;
};

} // namespace brisko
