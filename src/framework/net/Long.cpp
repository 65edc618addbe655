/*
 * Converts an id between its two 32-bit halves and eight bytes, hexadecimal text or decimal text.
 */
#include "framework/net/Long.h"

#include "platform/io/ByteArray.h"

#include <algorithm>
#include <cctype>

namespace brisko {

namespace {

constexpr qsizetype digitsPerHalf = 8;

std::uint32_t parseHalf(const QString& digits) {
    const auto isHexDigit = [](QChar c) { return c.unicode() < 0x80 && std::isxdigit(c.unicode()); };
    if (!std::all_of(digits.begin(), digits.end(), isHexDigit))
        return 0;
    // Cutting to eight digits keeps the number within 32 bits; toUInt would return 0 on overflow.
    return digits.right(digitsPerHalf).toUInt(nullptr, 16);
}

} // namespace

Long Long::read(ByteArray& input) {
    ByteArray halves(input.readBytes(sizeof(std::uint64_t)));
    // Braces evaluate from left to right, so the high half is read first.
    return {halves.readUnsignedInt(), halves.readUnsignedInt()};
}

void Long::write(ByteArray& output) const {
    output.writeUnsignedInt(high);
    output.writeUnsignedInt(low);
}

Long Long::hexToLong(const QString& text) {
    // "123456789" splits at 1, giving high 0x1 and low 0x23456789; with eight digits or fewer,
    // high is 0.
    const qsizetype split = std::max<qsizetype>(text.size() - digitsPerHalf, 0);
    return {parseHalf(text.left(split)), parseHalf(text.mid(split))};
}

QString Long::toHex() const {
    // Without the padding, high 1 and low 0xa would give "1a" instead of "10000000a".
    return QString::number(high, 16) + QString::number(low, 16).rightJustified(digitsPerHalf, u'0');
}

QString Long::toString() const {
    return QString::number(value());
}

} // namespace brisko
