#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// Starts the tutorials that have steps.
struct GuideHandler {
    static void GC_SHOW_GUIDE(int tourGuide, int guideType, const List<GuideStepInfoData>& steps);
};

} // namespace brisko
