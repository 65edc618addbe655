#pragma once

#include "components/TabBar.h"

#include <array>

namespace brisko {

/// The tabs that the enhance screen and the card upgrade screen both show, so that the two seem one.
struct CardUpgradeToolBar {
    static constexpr int ENHANCE = 1;
    static constexpr int JINHUA = 2;
    static constexpr int XILIAN = 3;
    /// From left to right.
    static constexpr std::array toolbararr{ENHANCE, JINHUA, XILIAN};

    /// `onTab` hears the tab's place in `toolbararr`.
    static Ref<TabBar> create(const Callback<void(int index)>& onTab);
};

} // namespace brisko
