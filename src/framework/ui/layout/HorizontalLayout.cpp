/*
 * Places the children one after another from the left and then shifts them into the group's
 * explicit size. The row has to be laid out first, because the horizontal alignment works from the
 * width measured there. A new gap lays the group out again at once, while a new alignment just
 * invalidates it.
 */
#include "framework/ui/layout/HorizontalLayout.h"

#include "framework/ui/core/Component.h"

#include <algorithm>
#include <utility>

namespace brisko {

void HorizontalLayout::setGap(double gap) {
    if (std::exchange(gap_, gap) != gap)
        layOutAgain();
}

void HorizontalLayout::setHorizontalAlign(HAlign align) {
    if (std::exchange(horizontalAlign_, align) != align)
        invalidateTarget();
}

void HorizontalLayout::setVerticalAlign(VAlign align) {
    if (std::exchange(verticalAlign_, align) != align)
        invalidateTarget();
}

void HorizontalLayout::arrange(Component& group) {
    layoutChildren(group);
    validataAlignH(group);
    validataAlignV(group);
}

void HorizontalLayout::layoutChildren(Component& group) {
    double cursor = 0;
    for (const auto& child : group.children()) {
        // Widths of 30 and 50 with a gap of 5 give x values of 0 and 35.
        child->setX(cursor);
        cursor += child->width() + gap_;
        measuredHeight_ = std::max(measuredHeight_, child->height());
    }
    // Takes back the gap after the last child: 90 becomes 85 in that example. An empty row comes
    // out at minus the gap, which `measureWidth()` raises to 0.
    measuredWidth_ = cursor - gap_;
}

void HorizontalLayout::validataAlignH(Component& group) {
    if (!isSet(group.explicitWidth()))
        return;
    // Content wider than the group makes the space negative, so a right-aligned row sticks out on
    // the left.
    const double shift = spaceOnLeft(group.explicitWidth() - measuredWidth_);
    for (const auto& child : group.children())
        child->setX(child->x() + shift);
}

void HorizontalLayout::validataAlignV(Component& group) {
    // With Top the children keep the y they have.
    if (!isSet(group.explicitHeight()) || verticalAlign_ == VAlign::Top)
        return;
    for (const auto& child : group.children())
        child->setY(spaceOnTop(group.explicitHeight() - child->height()));
}

double HorizontalLayout::spaceOnLeft(double space) const {
    if (horizontalAlign_ == HAlign::Center)
        return half(space);
    return horizontalAlign_ == HAlign::Right ? space : 0;
}

double HorizontalLayout::spaceOnTop(double space) const {
    if (verticalAlign_ == VAlign::Middle)
        return half(space);
    return verticalAlign_ == VAlign::Bottom ? space : 0;
}

} // namespace brisko
