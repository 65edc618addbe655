#pragma once

#include "framework/ui/layout/Layout.h"

namespace brisko {

/// A row, left to right. Its alignments need an explicit size to align within.
class HorizontalLayout : public Layout {
public:
    static constexpr double DEFAULT_GAP = 5;

    explicit HorizontalLayout(double gap = DEFAULT_GAP, HAlign horizontal = HAlign::Left, VAlign vertical = VAlign::Top)
        : gap_(gap), horizontalAlign_(horizontal), verticalAlign_(vertical) {}

    double gap() const { return gap_; }
    void setGap(double gap);
    HAlign horizontalAlign() const { return horizontalAlign_; }
    void setHorizontalAlign(HAlign align);
    VAlign verticalAlign() const { return verticalAlign_; }
    void setVerticalAlign(VAlign align);

protected:
    virtual void layoutChildren(Component& group);
    virtual void validataAlignH(Component& group);
    virtual void validataAlignV(Component& group);

    /// How much of the free space the alignment puts before the content.
    double spaceOnLeft(double space) const;
    double spaceOnTop(double space) const;

private:
    void arrange(Component& group) override;

    double gap_;
    HAlign horizontalAlign_;
    VAlign verticalAlign_;
};

} // namespace brisko
