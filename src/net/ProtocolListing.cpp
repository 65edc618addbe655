/*
 * Prints the layout of each declared message by expanding MessageTypes.inc into one
 * `appendIfDeclared` call per id, in table order.
 */
#include "net/ProtocolListing.h"

#include "net/AllMessages.h"
#include "net/Codec.h"

namespace brisko {
namespace {

template <class... Wires>
std::string lineOf(const Message<Wires...>&, int id) {
    std::string line = std::to_string(id) + ' ' + std::string(MessageType::nameOf(id));
    ((line += Wire<Wires>::describe()), ...);
    return line + '\n';
}

template <int Id>
void appendIfDeclared(std::string& listing) {
    // An id without a `declarationOf` overload adds nothing, so a message whose header
    // AllMessages.h does not include drops out of the listing without an error.
    if constexpr (requires { declarationOf(MessageTag<Id>{}); })
        listing += lineOf(decltype(declarationOf(MessageTag<Id>{})){}, Id);
}

} // namespace

std::string protocolListing() {
    std::string listing;
#define BRISKO_MESSAGE_TYPE(id, name) appendIfDeclared<id>(listing);
#include "net/MessageTypes.inc"
#undef BRISKO_MESSAGE_TYPE
    return listing;
}

} // namespace brisko
