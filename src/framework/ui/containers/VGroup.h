#pragma once

#include "framework/ui/containers/LineGroup.h"

namespace brisko {

/// A group whose children stand in a column.
class VGroup : public LineGroup {
public:
    explicit VGroup(double gap = HorizontalLayout::DEFAULT_GAP, HAlign horizontal = HAlign::Left,
                    VAlign vertical = VAlign::Top)
        : LineGroup(Layout::vertical(gap, horizontal, vertical)) {}
};

} // namespace brisko
