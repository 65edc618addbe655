/*
 * Stacks the children by their heights, then aligns them. Both align steps use the measures that
 * `layoutChildren` leaves behind, so it has to run first.
 */
#include "framework/ui/layout/VerticalLayout.h"

#include "framework/ui/core/Component.h"

#include <algorithm>

namespace brisko {

void VerticalLayout::layoutChildren(Component& group) {
    double cursor = 0;
    for (const auto& child : group.children()) {
        child->setY(cursor);
        cursor += child->height() + gap();
        measuredWidth_ = std::max(measuredWidth_, child->width());
    }
    // The cursor ends one gap too far: heights 20 and 30 with a gap of 5 leave it at 60, and the
    // column measures 55.
    measuredHeight_ = cursor - gap();
}

void VerticalLayout::validataAlignH(Component& group) {
    const double width = isSet(group.explicitWidth()) ? group.explicitWidth() : measuredWidth_;
    for (const auto& child : group.children())
        child->setX(spaceOnLeft(width - child->width()));
}

void VerticalLayout::validataAlignV(Component& group) {
    if (!isSet(group.explicitHeight()))
        return;
    // The shift is added to the current positions, so it counts on a fresh `layoutChildren` before
    // it.
    const double shift = spaceOnTop(group.explicitHeight() - measuredHeight_);
    for (const auto& child : group.children())
        child->setY(child->y() + shift);
}

} // namespace brisko
