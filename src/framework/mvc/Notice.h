#pragma once

#include "framework/mvc/BusKey.h"

#include <cstddef>
#include <type_traits>
#include <utility>

namespace brisko {

/// One delivery of the event bus: a key and the arguments published under it. It borrows both from
/// the publisher, so it cannot be kept beyond the delivery.
class Notice {
public:
    /// The arguments of one dispatch, erased for the way through the bus.
    template <class... Args>
    struct Payload {
        explicit Payload(const Args&... arguments) : pointers{&arguments...} {}
        const void* pointers[sizeof...(Args) + 1];
    };

    template <class... Args>
    Notice(BusAction action, const Payload<Args...>& payload)
        : action_(action), signature_(&signatureOf<Args...>), arguments_(payload.pointers) {}

    /// The same arguments under another key.
    Notice(BusAction action, const Notice& other)
        : action_(action), signature_(other.signature_), arguments_(other.arguments_) {}

    Notice(const Notice&) = delete;
    Notice& operator=(const Notice&) = delete;

    BusAction action() const { return action_; }
    bool is(BusAction key) const { return action_ == key; }

    /// If this is a delivery of the key, calls the method with its arguments. A method may leave
    /// out trailing arguments that it does not read.
    template <class... Args, class Receiver, class Class, class Result, class... Params>
    void on(const BusKey<Args...>& key, Receiver* receiver, Result (Class::*method)(Params...)) const {
        if (is(key))
            call<Args...>(receiver, method);
    }

    /// If this is a delivery of the key, calls the function with all its arguments or with none.
    template <class... Args, class Function>
    void on(const BusKey<Args...>& key, Function&& function) const {
        if (is(key))
            call<Args...>(function);
    }

    /// Calls the function whatever the key. Throws unless `Args` are the published types.
    template <class... Args, class Function>
    void call(Function& function) const {
        constexpr bool takesAll = std::is_invocable_v<Function&, const Args&...>;
        unpack<Args...>(function, std::make_index_sequence < takesAll ? sizeof...(Args) : 0 > ());
    }

    template <class... Args, class Receiver, class Class, class Result, class... Params>
    void call(Receiver* receiver, Result (Class::*method)(Params...)) const {
        static_assert(sizeof...(Params) <= sizeof...(Args), "The key carries fewer arguments");
        const auto bound = [&](const auto&... arguments) {
            // Braces refuse a narrowing conversion, which a plain call would let through.
            (receiver->*method)(Parameter<Params>{arguments}.value...);
        };
        unpack<Args...>(bound, std::index_sequence_for<Params...>());
    }

private:
    template <class T>
    struct Parameter {
        T value;
    };

    template <std::size_t Index, class First, class... Rest>
    const auto& argument(std::size_t position) const {
        if constexpr (Index == 0)
            return *static_cast<const First*>(arguments_[position]);
        else
            return argument<Index - 1, Rest...>(position);
    }

    template <class... Args, class Function, std::size_t... Index>
    void unpack(Function& function, std::index_sequence<Index...>) const {
        requireSignature(&signatureOf<Args...>);
        function(argument<Index, Args...>(Index)...);
    }

    /// Catches two declarations of one key text with different types.
    void requireSignature(const void* expected) const;

    // Only the address matters. Not const, so that no linker folds two of them into one.
    template <class... Args>
    static inline char signatureOf = 0;

    BusAction action_;
    const void* signature_;
    const void* const* arguments_;
};

} // namespace brisko
