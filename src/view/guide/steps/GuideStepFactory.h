#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

class IGuideStep;

struct GuideStepFactory {
    GuideStepFactory() = delete;

    /// The one step object of the record's kind. Throws `std::invalid_argument` for a record of no kind.
    static IGuideStep& getGuideStep(const Shared<GuideStepInfoData>& record);
};

} // namespace brisko
