#pragma once

#include "net/Message.h"

namespace brisko {

namespace detail {
bool fitsInFrame(const QByteArray& body);
void tellTooLong();
} // namespace detail

/// Sends a request that carries what the player typed. When that is too long for a message, a tip says so and the
/// result is false: leave the input as it is.
template <class... Wires>
bool sendOrRefuse(const Request<void(Wires...)>& request, const Value<Wires>&... values) {
    try {
        if (detail::fitsInFrame(encodeBody(request, values...))) {
            request(values...);
            return true;
        }
    } catch (const ByteArrayError&) {
        // One text alone is already too long.
    }
    detail::tellTooLong();
    return false;
}

} // namespace brisko
