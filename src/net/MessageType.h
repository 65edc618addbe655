#pragma once

#include <span>
#include <string_view>

/// The command ids: `CG_` from the client to the game server, `GC_` the other way.
namespace brisko::MessageType {

enum : int {
#define BRISKO_MESSAGE_TYPE(id, name) name = id,
#include "net/MessageTypes.inc"
#undef BRISKO_MESSAGE_TYPE
};

struct Entry {
    int id;
    std::string_view name;
};

/// The whole table, by ascending id.
std::span<const Entry> entries();

/// Empty for an id that the table lacks.
std::string_view nameOf(int id);

} // namespace brisko::MessageType
