#pragma once

#include "platform/core/Object.h"

#include <vector>

namespace brisko {

/// Takes the spare object that was put away last, or null when there is none.
template <class T>
Ref<T> takeSpare(std::vector<Ref<T>>& spares) {
    if (spares.empty())
        return nullptr;
    Ref<T> spare = std::move(spares.back());
    spares.pop_back();
    return spare;
}

template <class T>
Ref<T> spareOrNew(std::vector<Ref<T>>& spares) {
    Ref<T> spare = takeSpare(spares);
    return spare ? spare : make<T>();
}

} // namespace brisko
