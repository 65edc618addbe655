#pragma once

#include "platform/display/Shape.h"

namespace brisko {

/// An interactive drawing that owns children, which lie above it from first to last.
class Sprite : public Shape {
public:
    Sprite();
    ~Sprite() override;

    /// Puts the child on top, taking it from any parent it had. Returns it.
    virtual DisplayObject* addChild(DisplayObject* child);
    /// Every addition comes through here. The index is held within the list.
    virtual DisplayObject* addChildAt(DisplayObject* child, int index);
    /// Does nothing for an object that is not a child. Without another reference the child is destroyed.
    void removeChild(DisplayObject* child);
    /// Every removal comes through here.
    virtual Ref<DisplayObject> removeChildAt(int index);
    void removeChildren();

    /// Makes a `T` and puts it on top.
    template <class T, class... Args>
    T* addNew(Args&&... args) {
        const Ref<T> child = make<T>(static_cast<Args&&>(args)...);
        addChild(child);
        return child;
    }

    int numChildren() const { return int(children_.size()); }
    /// Copy it before a loop that adds or removes children.
    const std::vector<Ref<DisplayObject>>& children() const { return children_; }
    /// Null when out of range.
    DisplayObject* getChildAt(int index) const;
    DisplayObject* getChildByName(const QString& name) const;
    /// -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    /// Whether `object` is this sprite or one of its descendants.
    bool contains(const DisplayObject* object) const;

    /// When off, a tap on any descendant goes to this sprite.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    /// A rectangle of its own coordinates that takes the pointer in place of whatever it and its children draw.
    const std::optional<QRectF>& hitArea() const { return hitArea_; }
    void setHitArea(const std::optional<QRectF>& area) { hitArea_ = area; }
    /// Shows a pointing hand over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool on) { buttonMode_ = on; }

    /// Follows the pointer until stopDrag(), its position held within `bounds` (in the parent's coordinates).
    void startDrag(const std::optional<QRectF>& bounds = {});
    void stopDrag();

protected:
    static void setOnStage(DisplayObject& object, bool onStage);

private:
    const std::vector<Ref<DisplayObject>>& childList() const override { return children_; }
    void detach(DisplayObject& child);

    std::vector<Ref<DisplayObject>> children_;
    std::optional<QRectF> hitArea_;
    bool mouseChildren_ = true;
    bool buttonMode_ = false;
};

} // namespace brisko
