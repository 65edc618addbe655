#include "handler/MonthprizeHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/records/PlayerRecords.h"

namespace brisko {

void MonthprizeHandler::GC_MONTH_PRIZE_LIST(int month, int today, int canRewardToday,
                                            const List<MonthPrizeInfo>& days) {
    EventBus::dispatch(ApplicationCMD::GC_MONTH_PRIZE_LIST, share(MonthRewardData{month, today, canRewardToday, days}));
}

} // namespace brisko
