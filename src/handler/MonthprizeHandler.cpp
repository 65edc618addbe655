#include "handler/MonthprizeHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/records/PlayerRecords.h"
#include "shell/ViewManager.h"

namespace brisko {

void MonthprizeHandler::GC_MONTH_PRIZE_LIST(int month, int today, int canRewardToday,
                                            const List<MonthPrizeInfo>& days) {
    // First, so that the calendar exists to hear the list.
    ViewManager::getInstance().setCurrentView(ViewType::MONTHREWARD);
    EventBus::dispatch(ApplicationCMD::GC_MONTH_PRIZE_LIST, share(MonthRewardData{month, today, canRewardToday, days}));
}

} // namespace brisko
