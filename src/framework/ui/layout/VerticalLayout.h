#pragma once

#include "framework/ui/layout/HorizontalLayout.h"

namespace brisko {

/// A column, top to bottom. Unlike a row, it always places its children across its axis too.
class VerticalLayout : public HorizontalLayout {
public:
    using HorizontalLayout::HorizontalLayout;

protected:
    void layoutChildren(Component& group) override;
    void validataAlignH(Component& group) override;
    void validataAlignV(Component& group) override;
};

} // namespace brisko
