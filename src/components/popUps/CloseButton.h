#pragma once

#include "framework/ui/controls/Button.h"

namespace brisko {

/// The close button of every pop-up: 50 × 50, with a tap area of 80 × 80. Its host decides what closes.
class CloseButton : public Button {
public:
    explicit CloseButton(const ClickHandler& onClick = {}) : Button({}, onClick) {}

protected:
    void init() override;
};

} // namespace brisko
