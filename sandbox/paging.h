#pragma once

#include <algorithm>
#include <vector>

namespace brisko::sandbox {

/// The page that follows the `start` rows which the client has loaded.
template <class T>
std::vector<T> pageOf(const std::vector<T>& all, int start, int pageSize = 10) {
    const int size = static_cast<int>(all.size());
    const int first = std::clamp(start, 0, size);
    return {all.begin() + first, all.begin() + std::min(first + pageSize, size)};
}

} // namespace brisko::sandbox
