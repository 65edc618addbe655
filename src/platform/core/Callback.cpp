/*
 * Implements the untyped part of a callback: binding a thunk with the raw bytes of its pointer,
 * tying it to an owner, and testing and comparing the result.
 */
#include "platform/core/Callback.h"

#include <algorithm>

namespace brisko {

CallbackBase::CallbackBase() = default;
CallbackBase::CallbackBase(const CallbackBase&) = default;
CallbackBase& CallbackBase::operator=(const CallbackBase&) = default;
CallbackBase::~CallbackBase() = default;

CallbackBase::operator bool() const {
    // `owned_` tells a callback that never had an owner, which stays callable, from one whose
    // `owner_` has become null, which does not.
    return thunk_ && (!owned_ || owner_);
}

bool CallbackBase::operator==(const CallbackBase& other) const {
    // Closures are compared by address, so two separately stored copies of one lambda are unequal.
    return owned_ == other.owned_ && owner() == other.owner() && closure_.get() == other.closure_.get() &&
           std::ranges::equal(pointer_, other.pointer_);
}

void CallbackBase::bind(Thunk thunk, const void* pointer, std::size_t size) {
    thunk_ = thunk;
    // `size` must not exceed the size of `pointer_`.
    std::memcpy(pointer_, pointer, size);
}

void CallbackBase::own(const Object* owner) {
    owner_ = const_cast<Object*>(owner);
    owned_ = true;
}

} // namespace brisko
