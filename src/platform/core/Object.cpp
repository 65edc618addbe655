/*
 * Counts the references to an object and runs the link through which weak references learn of its
 * end. The link is made at the first weak reference and freed by its last user.
 */
#include "platform/core/Object.h"

#include "platform/core/TypeName.h"

#include <climits>

namespace brisko {

void detail::WeakLink::release(WeakLink* link) {
    if (link && --link->users == 0)
        delete link;
}

Object::~Object() {
    expire();
    detail::WeakLink::release(link_);
}

QString Object::className() const {
    return typeName(typeid(*this));
}

void Object::retain(const Object* object) {
    if (object)
        ++object->references_;
}

void Object::release(const Object* object) {
    if (!object || --object->references_ > 0)
        return;
    // Weak references read null before any destructor runs.
    object->expire();
    // A reference taken and dropped by a destructor must not delete the object a second time.
    object->references_ = INT_MAX / 2;
    delete object;
}

detail::WeakLink* Object::link(const Object* object) {
    if (!object)
        return nullptr;
    // The object counts as a user itself, so the first weak reference brings the count to 2.
    if (!object->link_)
        object->link_ = new detail::WeakLink{.object = const_cast<Object*>(object), .users = 1};
    ++object->link_->users;
    return object->link_;
}

void Object::expire() const {
    if (link_)
        link_->object = nullptr;
}

} // namespace brisko
