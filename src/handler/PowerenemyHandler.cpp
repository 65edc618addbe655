/*
 * Joins the raid's card rewards with their growth records into wrapped cards and publishes them as
 * one event, even when several cards were won.
 */
#include "handler/PowerenemyHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void PowerenemyHandler::GC_POWER_ENEMY_REWARD(const List<CardRewardInfoData>& rewards,
                                              const List<GrowthInfoData>& growths) {
    EventBus::dispatch(ApplicationCMD::GC_POWER_ENEMY_REWARD, CardHelper::wrapAll(rewards, growths));
}

} // namespace brisko
