#pragma once

#include "platform/core/Callback.h"

namespace brisko {

/// The callbacks that wait for one thing to change. Copying the thing does not copy its watchers.
class Watchers {
public:
    Watchers() = default;
    Watchers(const Watchers&) {}
    Watchers& operator=(const Watchers&) { return *this; }
    ~Watchers();

    /// Adding the same callback twice adds nothing.
    void add(const Callback<>& watcher);
    void notify() const;

private:
    struct List;
    List* list_ = nullptr; // most values are never watched
};

/// A value that tells its watchers when it changes, and otherwise reads and writes like a plain `T`.
template <class T>
class Watchable {
public:
    using value_type = T;

    Watchable() = default;
    Watchable(T value) : value_(static_cast<T&&>(value)) {}
    Watchable(const Watchable&) = default;

    Watchable& operator=(const Watchable& other) { return *this = other.value_; }
    Watchable& operator=(const T& value) {
        if (!(value_ == value)) {
            value_ = value;
            watchers_.notify();
        }
        return *this;
    }
    Watchable& operator+=(const T& amount) { return *this = value_ + amount; }
    Watchable& operator-=(const T& amount) { return *this = value_ - amount; }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }

    /// Reaches the members of the value or, for a pointer, of what it points at.
    decltype(auto) operator->() const {
        if constexpr (std::is_pointer_v<T> || requires { value_.operator->(); })
            return (value_);
        else
            return &value_;
    }

    /// Calls `watcher` after each change, for as long as its owner lives.
    void watch(const Callback<>& watcher) const { watchers_.add(watcher); }
    /// Like watch(), and also calls it now.
    void bind(const Callback<>& watcher) const {
        watch(watcher);
        watcher();
    }

private:
    T value_{};
    mutable Watchers watchers_;
};

} // namespace brisko
