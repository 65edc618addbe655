/*
 * Joins the drawn results with their growth records into wrapped cards and publishes them as a
 * single event.
 */
#include "handler/GashaponHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/cards/CardHelper.h"

namespace brisko {

void GashaponHandler::GC_BUY_GASHAPON(const List<GashaponResultInfo>& results, const List<GrowthInfoData>& growths) {
    EventBus::dispatch(ApplicationCMD::GC_BUY_GASHAPON, CardHelper::wrapAll(results, growths));
}

} // namespace brisko
