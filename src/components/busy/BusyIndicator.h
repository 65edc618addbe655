#pragma once

#include "components/busy/Spinner.h"

namespace brisko {

/// The spinner of the busy pop-up: 80 × 80, with its origin at its top left corner.
class BusyIndicator : public Spinner {
public:
    BusyIndicator() : Spinner({DEFAULT_MINIMUM_SIZE / 2, DEFAULT_MINIMUM_SIZE / 2}, 0) { setScale(2); }
};

} // namespace brisko
