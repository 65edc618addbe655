/*
 * Shows a battle's result together with what it dropped, either an item or a card. ResultPopUp
 * handles the common part; refresh then picks the view by the type held in dropinfo, and clear
 * hides both views.
 */
#include "view/battle/Result2.h"

#include "components/cards/CardPic.h"
#include "components/cards/TreasureDetail.h"
#include "model/cards/CardData.h"
#include "model/ids/BattleTypes.h"
#include "view/battle/BattleArt.h"

namespace brisko {

void Result2::createChildren() {
    // Both views take the same place, as a summary holds one kind of drop at a time.
    constexpr Box drop{100, 156};
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(BattleArt::picture("spoils.jpg"), {.name = "bg"});
    cardPic = add<CardPicNew>({.name = "cardPic", .frame = drop});
    treasureDetail = add<TreasureDetail>({.name = "treasureDetail", .frame = drop});
    addControls({.mark = {140, -4, 360, 165}, .descriptionY = 720, .gainsY = 818, .buttonsY = 878, .close = {574, 16}});
}

void Result2::refresh(const BattleSummary& summary) {
    ResultPopUp::refresh(summary);
    // Neither branch hides the other view, so clear must come between two different drops. Any
    // other content shows no new view.
    if (const auto* item = std::get_if<Shared<BagItemInfo>>(&summary.dropinfo)) {
        treasureDetail->setData(*item);
        treasureDetail->setVisible(true);
    } else if (const auto* card = std::get_if<Shared<CardEntityClientInfo>>(&summary.dropinfo)) {
        cardPic->show(share(CardData{*card}));
        cardPic->setVisible(true);
    }
}

void Result2::clear() {
    ResultPopUp::clear();
    cardPic->setVisible(false);
    treasureDetail->setVisible(false);
}

// A plunder that has dropped its piece has nothing left to fight for.
bool Result2::offersRematch(int sourceType) const {
    return sourceType == BattleSource::ARENA;
}

} // namespace brisko
