/*
 * Turns a message description into a registered callback that decodes a body and passes the values
 * on. All routes run through react: publish and ignore merely supply it with a different reaction,
 * so they share its decoding and its handling of malformed bodies.
 */
#pragma once

#include "framework/mvc/EventBus.h"
#include "handler/Receivers.h"
#include "model/ApplicationCMD.h"
#include "net/Codec.h"

// The templates of MessageReceiver, kept apart so that only the decoder tables compile the codec.

namespace brisko {

// The reply and the reaction are captured by copy, so the callback does not depend on the caller's
// objects staying alive.
template <class... Wires, class Reaction>
void MessageReceiver::react(const Message<Wires...>& reply, Reaction reaction) {
    register_(reply.id, [reply, reaction](const ByteArray& body) {
        std::tuple<Value<Wires>...> values;
        try {
            // Only the decoding is inside the try block. A ByteArrayError thrown by the reaction
            // itself is thus not logged as a malformed body.
            values = decodeBody(reply, body.bytes());
        } catch (const ByteArrayError& error) {
            logMalformed(reply.id, error.what());
            return;
        }
        std::apply(reaction, values);
    });
}

template <class... Wires, class... Args>
void MessageReceiver::publish(const Message<Wires...>& reply, const BusKey<Args...>& key) {
    // Wires and Args are deduced separately, so a mismatch gets this far and stops the build.
    // Without the check, an int value could slip into a Long argument by silent conversion.
    static_assert(std::is_same_v<BusKey<Args...>, BusKey<Value<Wires>...>>,
                  "the key does not carry the reply's values");
    react(reply, [key](const Args&... values) { EventBus::dispatch(key, values...); });
}

template <class... Wires>
void MessageReceiver::ignore(const Message<Wires...>& reply) {
    // The generic lambda accepts values of any number and type, so one line serves every message.
    react(reply, [](const auto&...) {});
}

} // namespace brisko
