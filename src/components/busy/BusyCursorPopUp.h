#pragma once

#include "components/popUps/PUPanel.h"

namespace brisko {

/// A spinner in the middle of the stage, shown while a web request runs. It is not modal.
class BusyCursorPopUp : public PUPanel {
protected:
    void createChildren() override;
};

} // namespace brisko
