#pragma once

#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>

/// Helpers for 32-bit words.
namespace brisko::BitUtil {

constexpr std::uint32_t rol(std::uint32_t value, int bits) {
    return std::rotl(value, bits);
}

constexpr std::uint32_t ror(std::uint32_t value, int bits) {
    return std::rotr(value, bits);
}

/// Eight lower-case digits, the least significant byte first unless `bigEndian`.
inline QString toHex(std::uint32_t value, bool bigEndian = false) {
    return QString::number(bigEndian ? value : qbswap(value), 16).rightJustified(8, u'0');
}

} // namespace brisko::BitUtil
