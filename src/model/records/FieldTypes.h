#pragma once

#include "framework/net/Long.h"

#include <QString>

#include <memory>
#include <type_traits>
#include <vector>

// The types of record fields and of message values. Each says how the value travels.

namespace brisko {

/// An `int` of which only the low `Bits` bits travel; it is widened with its sign on arrival.
template <int Bits>
class NarrowInt {
public:
    constexpr NarrowInt(int value = 0) : value_(value) {}
    constexpr operator int() const { return value_; }

private:
    int value_;
};

using S8 = NarrowInt<8>;
using S16 = NarrowInt<16>;
using S32 = int;
using Str = QString;

/// Tells the plain values from the records, which need not be complete for this.
template <class T>
inline constexpr bool isScalar = std::is_arithmetic_v<T> || std::is_same_v<T, S8> || std::is_same_v<T, S16> ||
                                 std::is_same_v<T, Str> || std::is_same_v<T, Long>;

/// Records are shared: a row that changes one changes it for the list that holds it too.
template <class Record>
using Shared = std::shared_ptr<Record>;

/// Scalars by value, records shared: `List<int>`, `List<BagItemInfo>`.
template <class T>
using List = std::vector<std::conditional_t<isScalar<T>, T, Shared<T>>>;

/// `share(GrowthInfoData{.growth = 2, .maxGrowth = 5})`
template <class Record>
Shared<Record> share(Record record) {
    return std::make_shared<Record>(std::move(record));
}

} // namespace brisko
