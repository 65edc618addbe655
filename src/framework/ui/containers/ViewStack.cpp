/*
 * Remembers a selected position and, in the properties pass, hides the child shown before and
 * shows the one selected now. The setters only raise a flag, so several changes before a pass end
 * in one swap.
 */
#include "framework/ui/containers/ViewStack.h"

#include <algorithm>
#include <utility>

namespace brisko {

void ViewStack::setSelectedIndex(int index) {
    index = std::max(index, 0);
    if (std::exchange(selectedIndex_, index) != index)
        markSelectionChanged();
}

DisplayObject* ViewStack::selectedChild() const {
    return getChildAt(selectedIndex_);
}

void ViewStack::setSelectedChild(DisplayObject* child) {
    setSelectedIndex(getChildIndex(child));
}

DisplayObject* ViewStack::addChild(DisplayObject* child) {
    Group::addChild(child);
    child->setVisible(false);
    markSelectionChanged();
    return child;
}

void ViewStack::markSelectionChanged() {
    selectionChanged_ = true;
    invalidateProperties();
}

void ViewStack::commitProperties() {
    Group::commitProperties();
    const Ref<DisplayObject> selected = selectedChild();
    // The flag is cleared even when no child stands at the position. The next addChild raises it
    // again, which is how a waiting position gets its child.
    if (!std::exchange(selectionChanged_, false) || !selected)
        return;
    if (DisplayObject* previous = shown_.get(); previous && previous != selected.get())
        previous->setVisible(false);
    shown_ = selected.get();
    selected->setVisible(true);
}

} // namespace brisko
