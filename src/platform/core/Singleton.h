#pragma once

#include "platform/core/Object.h"

#include <type_traits>
#include <typeinfo>

namespace brisko {

/// Throws the error of a singleton's second construction.
[[noreturn]] void throwAlreadyConstructed(const std::type_info& type);

/// The process-wide `T`, made on first use and never destroyed, so that nothing depends on the order of exit.
template <class T>
T& immortal() {
    static T* const instance = new T;
    return *instance;
}

/// Gives `T` a lazily made, never destroyed instance and refuses a second one: `class Foo : public Singleton<Foo>`.
/// The instance can already be reached while its `onCreated()` runs.
template <class T, class Base = Object>
class Singleton : public Base {
public:
    static T& getInstance() {
        if (!instance_)
            immortal<Ref<T>>() = make<T>();
        return static_cast<T&>(*instance_);
    }

protected:
    Singleton() {
        if (instance_)
            throwAlreadyConstructed(typeid(T));
        instance_ = this;
    }
    ~Singleton() override { instance_ = nullptr; }

private:
    static inline Singleton* instance_ = nullptr;
};

} // namespace brisko
