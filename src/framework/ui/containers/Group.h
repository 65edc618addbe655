#pragma once

#include "framework/ui/core/Component.h"
#include "framework/ui/layout/Layout.h"

#include <vector>

namespace brisko {

/// A component that places its children with a layout and, unless its size is fixed, grows and
/// shrinks with them. Removing a child does not by itself lay the group out again.
class Group : public Component {
public:
    using ChildList = std::vector<Ref<DisplayObject>>;

    Group() = default;
    explicit Group(std::unique_ptr<Layout> layout) : layout_(std::move(layout)) {}

    Layout* layout() const { return layout_.get(); }
    /// A layout of the kind that the group already has is dropped.
    void setLayout(std::unique_ptr<Layout> layout);

    /// The list last given to `setChildren`; later additions and removals do not show in it.
    const ChildList& givenChildren() const { return givenChildren_; }
    virtual void setChildren(const ChildList& children);

    DisplayObject* addChildAt(DisplayObject* child, int index) override;
    void removeAllChild() { removeChildren(); }

protected:
    virtual void onResize() { invalidateDisPlayList(); }
    void updateDisplayList() override;
    void measure() override;

private:
    std::unique_ptr<Layout> layout_;
    ChildList givenChildren_;
};

} // namespace brisko
