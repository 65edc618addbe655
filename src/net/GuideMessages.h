#pragma once

#include "net/Message.h"

// The tutorial.

namespace brisko {

inline namespace GuideCGMessage {

BRISKO_REQUEST(CG_GUIDE_EVENT, S32 tourGuide);

} // namespace GuideCGMessage

BRISKO_REPLY(GC_SHOW_GUIDE, S16 tourGuide, S16 guideType, List<GuideStepInfoData> steps);

} // namespace brisko
