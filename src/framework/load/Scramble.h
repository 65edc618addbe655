#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace brisko {

/// Scrambles the beginning of a resource in place; a second call restores it. The packer and the
/// client share this routine. It only keeps files from opening in a viewer and is no encryption.
inline void scramble(char* bytes, std::size_t size) {
    constexpr std::array<std::uint32_t, 9> words{0x5B1C93E7, 0xA40F6D28, 0x3ED7B159, 0xC9824AF6, 0x17E5D03B,
                                                 0x8D6A2FC4, 0x62B9E871, 0xF03457AD, 0x4C9B1E82};
    constexpr std::size_t wordSize = 4;
    constexpr std::size_t maxScrambled = 400;

    const std::size_t count = std::min(size - size % wordSize, maxScrambled);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t word = words[i / wordSize % words.size()];
        const std::size_t shift = 8 * (wordSize - 1 - i % wordSize); // Big-endian.
        bytes[i] = static_cast<char>(bytes[i] ^ static_cast<char>(word >> shift));
    }
}

} // namespace brisko
