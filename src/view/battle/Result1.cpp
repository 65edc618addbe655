/*
 * Shows a battle's result on a won or lost background, leaving the texts and buttons to
 * ResultPopUp.
 */
#include "view/battle/Result1.h"

#include "model/ids/BattleTypes.h"
#include "view/battle/BattleArt.h"

namespace brisko {

void Result1::createChildren() {
    setActualSize(619, 374);
    bgWin = add(BattleArt::picture("resultWon.png"), {.name = "bgWin"});
    bgLose = add(BattleArt::picture("resultLost.png"), {.name = "bgLose"});
    addControls({.mark = {70, -120}, .descriptionY = 108, .gainsY = 208, .buttonsY = 278, .close = {555, 14}});
}

// Sets both backgrounds each time, so the popup can be reused after a different outcome.
void Result1::refresh(const BattleSummary& summary) {
    ResultPopUp::refresh(summary);
    bgWin->setVisible(summary.isWin);
    bgLose->setVisible(!summary.isWin);
}

// Other sources get no rematch.
bool Result1::offersRematch(int sourceType) const {
    return sourceType == BattleSource::ARENA || sourceType == BattleSource::PLUNDER;
}

} // namespace brisko
