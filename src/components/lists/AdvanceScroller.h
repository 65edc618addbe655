#pragma once

#include "components/lists/QuibScroller.h"

namespace brisko {

/// The scroller of most lists: it bounces at its ends, reports nothing, and leaves a written
/// position as it is.
class AdvanceScroller : public QuibScroller {
protected:
    void scrollPositionHandler() override {}
};

} // namespace brisko
