/*
 * Reshapes the referral replies for the screens: the reward steps are packed into one shared
 * record, the spreader text is published alone, and a request to open a panel is acted on
 * directly.
 */
#include "handler/SpreadHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/PanelType.h"
#include "model/ids/SpreaderConfig.h"
#include "model/records/SocialRecords.h"
#include "shell/PanelManager.h"

namespace brisko {

void SpreadHandler::GC_SPREAD_REWARD_INFO(int currRecord, const QString& recordDesc,
                                          const List<SpreaderRewardData>& steps) {
    // The steps come before the description in the record, unlike in the parameters.
    EventBus::dispatch(ApplicationCMD::GC_SPREAD_REWARD_INFO, share(SpreadRewardData{currRecord, steps, recordDesc}));
}

void SpreadHandler::GC_SPREADER_INFO(int /*first*/, int /*second*/, int /*third*/, const QString& text) {
    EventBus::dispatch(ApplicationCMD::GC_SPREADER_INFO, text);
}

void SpreadHandler::GC_SPREAD_OPEN_PANEL(int /*unused*/, const QString& kind) {
    PanelManager& panels = PanelManager::getInstance();
    // Other kinds are ignored, and a panel already open is not shown again.
    if (kind == SpreaderConfig::BE_SPREADER && !panels.isOpen(PanelType::DO_SPREADER))
        panels.showPanel(PanelType::DO_SPREADER);
}

} // namespace brisko
