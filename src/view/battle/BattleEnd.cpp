/*
 * Ends a battle by going back to the game world and opening the pop-up that belongs to the result.
 * show1() is given no data, so the pop-up has to be filled beforehand, as BattleScene does through
 * resultPopUp().
 */
#include "view/battle/BattleEnd.h"

#include "shell/GameSceneManager.h"
#include "shell/GlobalTipsManager.h"
#include "view/battle/Result1.h"
#include "view/battle/Result2.h"

namespace brisko {

ResultPopUp* resultPopUp(int result) {
    if (result == BattleRecord::WITH_DROP)
        return GlobalTipsManager::battleResult2;
    return GlobalTipsManager::battleResult1;
}

void endBattle(std::optional<int> result) {
    // A report may have come before the player was let in.
    if (!GameSceneManager::hasGameScene(GameSceneType::GAMEWORLD_SCENE))
        return GameSceneManager::enterScene(GameSceneType::LOGIN_SCENE);
    GameSceneManager::setCurrentScence(GameSceneType::GAMEWORLD_SCENE);
    if (ResultPopUp* popUp = result ? resultPopUp(*result) : nullptr)
        popUp->show1();
}

} // namespace brisko
