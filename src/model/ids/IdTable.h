#pragma once

namespace brisko {

/// An identifier table as text, from which the language table learns the names of its constants.
struct IdTable {
    const char* name;
    const char* constants; ///< "A = 1, B = 2"
};

} // namespace brisko

/// Declares the integer constants of a table together with the `table` that names them.
#define BRISKO_NAMED_IDS(Table, ...)                                                                                   \
    static constexpr int __VA_ARGS__;                                                                                  \
    static constexpr IdTable table = {#Table, #__VA_ARGS__}
