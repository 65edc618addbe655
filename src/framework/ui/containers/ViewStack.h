#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

/// A group that shows one of its children and hides the others, from the next properties pass on.
class ViewStack : public Group {
public:
    int selectedIndex() const { return selectedIndex_; }
    /// A position beyond the last child waits until there is a child for it.
    void setSelectedIndex(int index);
    DisplayObject* selectedChild() const;
    void setSelectedChild(DisplayObject* child);

    DisplayObject* addChild(DisplayObject* child) override;

protected:
    void commitProperties() override;

private:
    void markSelectionChanged();

    int selectedIndex_ = 0;
    bool selectionChanged_ = false;
    Weak<DisplayObject> shown_;
};

} // namespace brisko
