/*
 * Passes the spacing and alignment settings of a row or column on to the group's layout object, so
 * no second copy is kept here.
 */
#pragma once

#include "framework/ui/containers/Group.h"
#include "framework/ui/layout/HorizontalLayout.h"

namespace brisko {

/// What `HGroup` and `VGroup` share: the settings of their layout.
class LineGroup : public Group {
public:
    double gap() const { return line().gap(); }
    void setGap(double gap) { line().setGap(gap); }
    HAlign horizontalAlign() const { return line().horizontalAlign(); }
    void setHorizontalAlign(HAlign align) { line().setHorizontalAlign(align); }
    VAlign verticalAlign() const { return line().verticalAlign(); }
    void setVerticalAlign(VAlign align) { line().setVerticalAlign(align); }

protected:
    using Group::Group;

private:
    // A cast to a reference throws std::bad_cast when the layout is of another kind, so a column's
    // layout must be a HorizontalLayout too.
    HorizontalLayout& line() const { return dynamic_cast<HorizontalLayout&>(*layout()); }
};

} // namespace brisko
