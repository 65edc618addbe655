#include "components/busy/BusyCursorPopUp.h"

#include "components/busy/BusyIndicator.h"

namespace brisko {

void BusyCursorPopUp::createChildren() {
    PUPanel::createChildren();
    const auto* spinner = add<BusyIndicator>();
    setActualSize(spinner->width(), spinner->height()); // It is centred before its first layout.
}

} // namespace brisko
