/*
 * Publishes a guide only when it has at least one step; an empty list ends here without an event.
 */
#include "handler/GuideHandler.h"

#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"

namespace brisko {

void GuideHandler::GC_SHOW_GUIDE(int tourGuide, int guideType, const List<GuideStepInfoData>& steps) {
    if (!steps.empty())
        EventBus::dispatch(ApplicationCMD::GC_SHOW_GUIDE, tourGuide, guideType, steps);
}

} // namespace brisko
