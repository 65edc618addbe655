#pragma once

#include "platform/core/Object.h"

#include <cstring>
#include <tuple>
#include <type_traits>

namespace brisko {

/// Stands for the owner of a callback that captures nothing that could die before it: `{unowned, [id] { … }}`.
inline constexpr struct Unowned {
} unowned;

namespace detail {

/// Calls `function` with as many of the leading arguments as it takes.
template <class Function, class... Args>
decltype(auto) callWithLeading(Function& function, Args&... args) {
    if constexpr (requires { function(args...); } || sizeof...(Args) == 0) {
        return function(args...);
    } else if constexpr (requires { function(); }) {
        return function();
    } else {
        return [&]<std::size_t... I>(std::index_sequence<I...>)->decltype(auto) {
            return callWithLeading(function, std::get<I>(std::tie(args...))...);
        }
        (std::make_index_sequence<sizeof...(Args) - 1>());
    }
}

template <class Owner, class Method>
struct BoundMethod {
    Owner* owner;
    Method method;

    template <class... Args>
    auto operator()(Args&... args) const -> decltype((owner->*method)(args...)) {
        return (owner->*method)(args...);
    }
};

template <class Function>
struct Closure : Object {
    explicit Closure(Function&& from) : function(static_cast<Function&&>(from)) {}
    Function function;
};

} // namespace detail

/// All of a Callback but its signature, for lists that hold several kinds.
class CallbackBase {
public:
    CallbackBase();
    CallbackBase(const CallbackBase&);
    CallbackBase& operator=(const CallbackBase&);
    ~CallbackBase();

    /// False when empty, and once the owner is gone.
    explicit operator bool() const;
    /// The same method of the same owner, the same function, or copies of one lambda.
    bool operator==(const CallbackBase& other) const;
    Object* owner() const { return owner_; }

protected:
    using Thunk = void (*)();
    void bind(Thunk thunk, const void* pointer, std::size_t size);
    void own(const Object* owner);

    Weak<Object> owner_;
    Ref<Object> closure_;
    Thunk thunk_ = nullptr;
    void* pointer_[2] = {}; // room for a pointer to a method
    bool owned_ = false;
};

template <class Signature = void()>
class Callback;

/// A function tied to an owner. It does not keep the owner alive, does nothing once the owner is gone, and keeps the
/// owner alive while it runs. The function may leave out trailing arguments that it does not need.
///
///     Callback<void(int)> a{this, &Screen::showPage};
///     Callback<void(int)> b{this, [this, id] { select(id); }};
///     Callback<void(int)> c = &freeFunction;
template <class Result, class... Args>
class Callback<Result(Args...)> : public CallbackBase {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Owner, class Function>
    Callback(Owner* owner, Function function) {
        own(owner);
        if constexpr (std::is_member_function_pointer_v<Function>)
            bind(reinterpret_cast<Thunk>(&callMethod<Owner, Function>), &function, sizeof function);
        else
            hold(function);
    }

    template <class Owner, class Function>
    Callback(const Ref<Owner>& owner, Function function) : Callback(owner.get(), static_cast<Function&&>(function)) {}

    template <class Function>
    Callback(Unowned, Function function) {
        hold(function);
    }

    template <class R, class... Parameters>
    Callback(R (*function)(Parameters...)) {
        if (function)
            bind(reinterpret_cast<Thunk>(&callFunction<decltype(function)>), &function, sizeof function);
    }

    /// A lambda that captures nothing needs no owner.
    template <class Function, class = decltype(&Function::operator()),
              class = std::enable_if_t<std::is_empty_v<Function>>>
    Callback(Function function) : Callback(+function) {}

    /// The opposite of storing a Callback of this very signature as its base.
    static Callback from(const CallbackBase& stored) {
        Callback callback;
        static_cast<CallbackBase&>(callback) = stored;
        return callback;
    }

    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        // The function may overwrite or destroy this very callback.
        const Callback running = *this;
        const Ref<Object> alive = owner();
        return reinterpret_cast<Result (*)(const Callback&, Args&...)>(thunk_)(running, args...);
    }

private:
    template <class Function>
    void hold(Function& function) {
        closure_ = make<detail::Closure<Function>>(static_cast<Function&&>(function));
        thunk_ = reinterpret_cast<Thunk>(&callClosure<Function>);
    }

    template <class Owner, class Method>
    static Result callMethod(const Callback& self, Args&... args) {
        detail::BoundMethod<Owner, Method> bound{static_cast<Owner*>(self.owner())};
        std::memcpy(&bound.method, self.pointer_, sizeof(Method));
        return static_cast<Result>(detail::callWithLeading(bound, args...));
    }

    template <class Function>
    static Result callFunction(const Callback& self, Args&... args) {
        Function function;
        std::memcpy(&function, self.pointer_, sizeof function);
        return static_cast<Result>(detail::callWithLeading(function, args...));
    }

    template <class Function>
    static Result callClosure(const Callback& self, Args&... args) {
        auto& closure = static_cast<detail::Closure<Function>&>(*self.closure_);
        return static_cast<Result>(detail::callWithLeading(closure.function, args...));
    }
};

} // namespace brisko
