#pragma once

#include "model/records/RecordsFwd.h"
#include "net/MessageType.h"
#include "net/Wire.h"

namespace brisko {

/// A command id, and in its type the layout of the body.
template <class... Wires>
struct Message {
    int id;
};

/// The body of a message in either direction; one that carries records needs Codec.h. Throws
/// ByteArrayError for a text or list that is too long. Any thread may call it.
template <class... Wires>
QByteArray encodeBody(const Message<Wires...>&, const Value<Wires>&... values) {
    ByteArray body;
    (Wire<Wires>::write(body, values), ...);
    return body.bytes();
}

enum class Delivery {
    AtOnce,
    Batched, ///< waits for `HTTPService::flush`
};

namespace detail {
void deliver(int id, Delivery delivery, const QByteArray& body);
void logRefusal(int id, const ByteArrayError& error);
} // namespace detail

/// A message to the server. Calling it sends it; one that cannot be encoded is logged instead.
template <class Signature>
struct Request;

template <class... Wires>
struct Request<void(Wires...)> : Message<Wires...> {
    Delivery delivery;

    void operator()(const Value<Wires>&... values) const {
        try {
            detail::deliver(this->id, delivery, encodeBody(*this, values...));
        } catch (const ByteArrayError& error) {
            detail::logRefusal(this->id, error);
        }
    }
};

/// A message from the server.
template <class Signature>
struct Reply;

template <class... Wires>
struct Reply<void(Wires...)> : Message<Wires...> {};

/// `declarationOf(MessageTag<id>)` is declared for each message and never defined: its return type
/// lets the protocol listing find the layout of an id.
template <int Id>
struct MessageTag {};

} // namespace brisko

/// Declares the request `name` and its batched twin `name_CACHE`. The body is written like a
/// function's parameters, in wire order.
#define BRISKO_REQUEST(name, ...)                                                                                      \
    inline constexpr Request<void(__VA_ARGS__)> name{{MessageType::name}, Delivery::AtOnce};                           \
    inline constexpr decltype(name) name##_CACHE{{MessageType::name}, Delivery::Batched};                              \
    Request<void(__VA_ARGS__)> declarationOf(MessageTag<MessageType::name>)

/// Declares the reply `name` likewise.
#define BRISKO_REPLY(name, ...)                                                                                        \
    inline constexpr Reply<void(__VA_ARGS__)> name{{MessageType::name}};                                               \
    Reply<void(__VA_ARGS__)> declarationOf(MessageTag<MessageType::name>)
