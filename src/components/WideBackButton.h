#pragma once

#include "components/Theme.h"

namespace brisko {

/// Gives a title bar a back button that also takes the taps well to its right.
inline void addWideBackButton(TitleBar& bar, const char* name, const Theme::OnTap& onBack) {
    // Not one of the theme's buttons, which keep a tap area of their own.
    auto* button = bar.add<Button>({.name = name, .frame = {Theme::gap, 0}}, QString(), onBack);
    button->setSkinClass(bar.back->skinClass());
    button->setHitArea(QRectF(-15, -15, 150, 80));
}

} // namespace brisko
