/*
 * Holds children and lets a Layout place them. Changes only invalidate the group;
 * updateDisplayList does the placing later.
 */
#include "framework/ui/containers/Group.h"

#include <typeinfo>

namespace brisko {

void Group::setLayout(std::unique_ptr<Layout> layout) {
    const Layout* offered = layout.get();
    const Layout* current = layout_.get();
    // The present layout object stays, along with its settings; those of the offered one are lost.
    if (offered && current && typeid(*offered) == typeid(*current))
        return;
    layout_ = std::move(layout);
    invalidateDisPlayList();
}

void Group::setChildren(const ChildList& children) {
    if (&children == &givenChildren_)
        return;
    // Copied before the removal, so a child that is in both lists stays referenced while it is
    // detached.
    givenChildren_ = children;
    removeAllChild();
    for (const auto& child : givenChildren_)
        addChild(child.get());
    invalidateProperties();
    invalidateDisPlayList();
}

DisplayObject* Group::addChildAt(DisplayObject* child, int index) {
    Component::addChildAt(child, index);
    // A child that changes size makes the group lay itself out again.
    child->addEventListener(Event::RESIZE, this, &Group::onResize);
    invalidateDisPlayList();
    return child;
}

void Group::updateDisplayList() {
    // The plain Layout is the default; measure also relies on one being present.
    if (!layout_)
        layout_ = std::make_unique<Layout>();
    layout_->doLayout(*this);
    Component::updateDisplayList();
}

void Group::measure() {
    setMeasuredHeight(layout_->measureHeight());
    setMeasuredWidth(layout_->measureWidth());
}

} // namespace brisko
