#pragma once

#include <QString>

#include <compare>
#include <cstdint>

namespace brisko {

class ByteArray;

/// The unsigned 64-bit identifier of players, cards and everything else the server numbers.
/// `Long()` stands for none: an empty lineup slot, no card selected.
struct Long {
    std::uint32_t high = 0;
    std::uint32_t low = 0;

    constexpr Long() = default;
    constexpr Long(std::uint32_t highHalf, std::uint32_t lowHalf) : high(highHalf), low(lowHalf) {}

    static constexpr Long fromValue(std::uint64_t value) {
        return {static_cast<std::uint32_t>(value >> 32), static_cast<std::uint32_t>(value)};
    }
    constexpr std::uint64_t value() const { return std::uint64_t{high} << 32 | low; }

    /// Eight bytes, the high half first.
    static Long read(ByteArray& input);
    void write(ByteArray& output) const;

    /// The last eight digits are the low half. A half that is not hexadecimal counts as 0.
    static Long hexToLong(const QString& text);
    QString toHex() const;
    QString toString() const;

    constexpr void add(std::uint32_t amount) { *this = fromValue(value() + amount); }
    constexpr bool isNone() const { return value() == 0; }
    constexpr bool isEqual(const Long& other) const { return *this == other; }
    constexpr auto operator<=>(const Long&) const = default;
};

} // namespace brisko
