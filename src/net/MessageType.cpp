/*
 * Builds the table of ids and names from MessageTypes.inc, the same list that MessageType.h
 * expands into the enum, so the two agree.
 */
#include "net/MessageType.h"

#include <algorithm>

namespace brisko::MessageType {
namespace {

constexpr Entry table[] = {
#define BRISKO_MESSAGE_TYPE(id, name) {id, #name},
#include "net/MessageTypes.inc"
#undef BRISKO_MESSAGE_TYPE
};

// The binary search in `nameOf` needs this order. `greater_equal` matches 7, 6 as well as 5, 5, so
// either pair stops the build.
static_assert(std::ranges::adjacent_find(table, std::greater_equal{}, &Entry::id) == std::end(table),
              "ids must be distinct and ascending");

} // namespace

std::span<const Entry> entries() {
    return table;
}

std::string_view nameOf(int id) {
    const auto found = std::ranges::lower_bound(table, id, {}, &Entry::id);
    return found != std::end(table) && found->id == id ? found->name : std::string_view();
}

} // namespace brisko::MessageType
