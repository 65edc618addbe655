#include "handler/ClimbHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void ClimbHandler::GC_TOWER_QUEST_CARD_REWARD(const Shared<CardRewardInfoData>& reward,
                                              const Shared<GrowthInfoData>& growth) {
    EventBus::dispatch(ApplicationCMD::GC_TOWER_QUEST_CARD_REWARD,
                       CardHelper::wrap(CardHelper::cardreward2cardentity(*reward), growth));
}

void ClimbHandler::GC_TOWER_REWATD_LIST(const List<TowerCardRewardInfoData>& cards,
                                        const List<TowerItemRewardInfoData>& items, const List<GrowthInfoData>& growths,
                                        int restart) {
    EventBus::dispatch(ApplicationCMD::GC_TOWER_REWATD_LIST, CardHelper::wrapAll(cards, growths), items, restart);
}

} // namespace brisko
