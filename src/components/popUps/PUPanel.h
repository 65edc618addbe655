#pragma once

#include "components/popUps/BasePanel.h"

namespace brisko {

/// A panel that opens in the pop-up layer. Its owner keeps it, and may show it again.
class PUPanel : public BasePanel {
public:
    void show(const Arguments& arguments = {}) override;
    void hide() override;
    bool isOpen() const override { return visible() && parent(); }

    bool useModal = false;

protected:
    void placeCloseBtn() override;
};

} // namespace brisko
