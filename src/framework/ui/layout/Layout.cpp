/*
 * Runs a layout over a group and supplies the basic one, which measures the children where they
 * stand and then applies their constraints. `doLayout` clears the measured size, remembers the
 * group and hands over to the virtual `arrange`, which subclasses replace. The remembered group is
 * what later changes of a setting act upon; before the first layout they have nothing to act on.
 */
#include "framework/ui/layout/Layout.h"

#include "framework/ui/core/Component.h"
#include "framework/ui/layout/TileLayout.h"
#include "framework/ui/layout/VerticalLayout.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

void applyEdgeConstraints(const Component& group, Component& child) {
    // Truncating leaves an unset constraint NaN, so the checks below still work; 10.7 becomes 10.
    const double left = std::trunc(child.left());
    const double right = std::trunc(child.right());
    const double top = std::trunc(child.top());
    const double bottom = std::trunc(child.bottom());

    if (isSet(left) && isSet(right))
        child.setActualSize(group.width() - left - right, group.explicitHeight());
    // Left goes before right. With right alone, a child 80 wide in a group of 300 with right at 20
    // lands at x 200.
    if (isSet(left))
        child.setX(left);
    else if (isSet(right))
        child.setX(group.width() - child.width() - right);

    // Opposite edges stretch the child: top 10 and bottom 30 in a group 200 high leave it 160.
    if (isSet(top) && isSet(bottom))
        child.setActualSize(child.explicitWidth(), group.height() - top - bottom);
    if (isSet(top))
        child.setY(top);
    else if (isSet(bottom))
        child.setY(group.height() - child.height() - bottom);
}

} // namespace

std::unique_ptr<Layout> Layout::vertical(double gap, HAlign horizontal, VAlign vertical) {
    return std::make_unique<VerticalLayout>(gap, horizontal, vertical);
}

std::unique_ptr<Layout> Layout::horizontal(double gap, HAlign horizontal, VAlign vertical) {
    return std::make_unique<HorizontalLayout>(gap, horizontal, vertical);
}

std::unique_ptr<Layout> Layout::tiled(int columns, double gapX, double gapY) {
    auto layout = std::make_unique<TileLayout>();
    layout->setColoumCount(columns);
    layout->setGapX(gapX);
    layout->setGapY(gapY);
    return layout;
}

void Layout::doLayout(Component& target) {
    target_ = &target;
    // `arrange` takes maxima, so without this reset a group could never measure smaller than
    // before.
    measuredWidth_ = 0;
    measuredHeight_ = 0;
    arrange(target);
}

void Layout::arrange(Component& group) {
    for (const auto& child : group.children()) {
        // Measured by the far edge, before any constraint moves a child: x 10 and width 50 count
        // as 60.
        measuredWidth_ = std::max(measuredWidth_, child->x() + child->width());
        measuredHeight_ = std::max(measuredHeight_, child->y() + child->height());
    }
    const double width = isSet(group.explicitWidth()) ? group.explicitWidth() : measuredWidth_;
    const double height = isSet(group.explicitHeight()) ? group.explicitHeight() : measuredHeight_;

    for (const auto& object : group.children()) {
        auto* child = dynamic_cast<Component*>(object.get());
        if (!child)
            continue;
        applyEdgeConstraints(group, *child);
        // Comes after the edges, which may have changed the child's width, and overrides the x
        // they set. In a width of 200, a child 50 wide with an offset of 10 goes to 75 + 10 = 85.
        if (isSet(child->horizontalCenter()))
            child->setX(half(width - child->width()) + child->horizontalCenter());
        if (isSet(child->verticalCenter()))
            child->setY(half(height - child->height()) + child->verticalCenter());
    }
}

void Layout::layOutAgain() {
    if (target_)
        doLayout(*target_);
}

void Layout::invalidateTarget() {
    if (target_)
        target_->invalidateDisPlayList();
}

} // namespace brisko
