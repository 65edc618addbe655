#pragma once

namespace brisko {

/// What a price is paid in.
struct CurrencyType {
    static constexpr int DIAMOND = 1;
    static constexpr int GOLD = 2;
};

} // namespace brisko
