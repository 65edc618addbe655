/*
 * Keeps an ordered list of children, each with a raw pointer back to its parent, and spreads the
 * on-stage flag through the subtree. An addition takes the child out of its old parent, links it,
 * raises ADDED and then spreads the flag; a removal unlinks it, spreads the flag and then raises
 * REMOVED. Listeners run between these steps and may change the tree, so the code holds references
 * and looks at the parent again afterwards.
 */
#include "platform/display/Sprite.h"

#include "platform/input/Pointer.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {

Sprite::Sprite() : Shape(Interactive::Yes) {}

Sprite::~Sprite() {
    // Children may outlive the sprite through other references, so their pointers back to it are
    // cleared.
    for (const Ref<DisplayObject>& child : children_)
        child->parent_ = nullptr;
}

DisplayObject* Sprite::addChild(DisplayObject* child) {
    return addChildAt(child, numChildren());
}

DisplayObject* Sprite::addChildAt(DisplayObject* child, int index) {
    if (!child)
        throw std::invalid_argument("A null child cannot be added");
    if (const auto* sprite = dynamic_cast<Sprite*>(child); sprite && sprite->contains(this))
        throw std::invalid_argument("An object cannot be added to itself or to one of its descendants");
    // A child it already has only changes its place, without REMOVED or ADDED.
    if (child->parent_ == this) {
        setChildIndex(child, index);
        return child;
    }

    const Ref<DisplayObject> alive = child;
    child->removeFromParent();
    if (child->parent_) // a listener of the removal gave it a new parent
        child->parent_->detach(*child);
    children_.insert(children_.begin() + std::clamp(index, 0, numChildren()), alive);
    child->parent_ = this;
    child->invalidatePlace();
    child->dispatchEvent(Event::ADDED);
    if (child->parent_ == this)
        setOnStage(*child, onStage_);
    return child;
}

void Sprite::removeChild(DisplayObject* child) {
    if (child && child->parent_ == this)
        removeChildAt(getChildIndex(child));
}

Ref<DisplayObject> Sprite::removeChildAt(int index) {
    const Ref<Sprite> alive = this;
    const Ref<DisplayObject> child = getChildAt(index);
    if (!child)
        return nullptr;
    detach(*child);
    setOnStage(*child, false);
    child->dispatchEvent(Event::REMOVED);
    return child;
}

void Sprite::removeChildren() {
    // Works on a copy from the top down; removeChild() passes over any child that a listener has
    // meanwhile moved elsewhere.
    const std::vector<Ref<DisplayObject>> leaving = children_;
    for (auto child = leaving.rbegin(); child != leaving.rend(); ++child)
        removeChild(*child);
}

void Sprite::detach(DisplayObject& child) {
    // What the child last covered is noted for repainting, and its ancestors are invalidated while
    // it still has a parent to reach them through.
    vacated_ |= std::exchange(child.lastPainted_, {});
    child.invalidateAncestors();
    child.parent_ = nullptr;
    children_.erase(children_.begin() + getChildIndex(&child));
}

void Sprite::setOnStage(DisplayObject& object, bool onStage) {
    // An object already in the wanted state ends the walk, so its children are not visited.
    if (std::exchange(object.onStage_, onStage) == onStage)
        return;
    object.dispatchEvent(onStage ? Event::ADDED_TO_STAGE : Event::REMOVED_FROM_STAGE);
    // Listeners may have moved any of these, so each follows the parent it has by now.
    for (const Ref<DisplayObject>& child : std::vector(object.childList()))
        setOnStage(*child, child->parent_ && child->parent_->onStage_);
}

DisplayObject* Sprite::getChildAt(int index) const {
    return index >= 0 && index < numChildren() ? children_[index].get() : nullptr;
}

DisplayObject* Sprite::getChildByName(const QString& name) const {
    const auto found = std::ranges::find(children_, name, &DisplayObject::name);
    return found == children_.end() ? nullptr : found->get();
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    int index = numChildren() - 1;
    while (index >= 0 && children_[index].get() != child)
        --index;
    return index;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
    const int from = getChildIndex(child);
    // Without children the upper limit is -1, below the lower one, which std::clamp does not
    // allow. The index is the final one: moving A to 2 in A, B, C leaves B, C and inserts at 2,
    // giving B, C, A.
    const int to = std::min(std::max(index, 0), numChildren() - 1);
    if (from < 0 || from == to)
        return;
    const Ref<DisplayObject> alive = child;
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + to, alive);
    child->invalidatePlace();
}

bool Sprite::contains(const DisplayObject* object) const {
    while (object && object != this)
        object = object->parent_;
    return object;
}

void Sprite::startDrag(const std::optional<QRectF>& bounds) {
    Pointer::getInstance().startDrag(this, bounds);
}

void Sprite::stopDrag() {
    Pointer::getInstance().stopDrag(this);
}

} // namespace brisko
