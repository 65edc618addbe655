#include "handler/SpreadHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/records/SocialRecords.h"

namespace brisko {

void SpreadHandler::GC_SPREAD_REWARD_INFO(int currRecord, const QString& recordDesc,
                                          const List<SpreaderRewardData>& steps) {
    EventBus::dispatch(ApplicationCMD::GC_SPREAD_REWARD_INFO, share(SpreadRewardData{currRecord, steps, recordDesc}));
}

void SpreadHandler::GC_SPREADER_INFO(int /*first*/, int /*second*/, int /*third*/, const QString& text) {
    EventBus::dispatch(ApplicationCMD::GC_SPREADER_INFO, text);
}

} // namespace brisko
