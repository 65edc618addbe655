#pragma once

#include "framework/ui/containers/LineGroup.h"

namespace brisko {

/// A group whose children stand in a row.
class HGroup : public LineGroup {
public:
    explicit HGroup(double gap = HorizontalLayout::DEFAULT_GAP, HAlign horizontal = HAlign::Left,
                    VAlign vertical = VAlign::Top)
        : LineGroup(Layout::horizontal(gap, horizontal, vertical)) {}
};

} // namespace brisko
