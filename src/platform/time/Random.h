#pragma once

#include <cstdint>

namespace brisko {

/// The game's source of chance. Tests seed it to make a run repeatable.
class Random {
public:
    /// At least 0 and below 1.
    static double next();
    /// At least 0 and below `limit`; 0 when `limit` is not positive.
    static int below(int limit);
    static void seed(std::uint32_t value);
};

} // namespace brisko
