#pragma once

#include <cstddef>
#include <utility>

class QString;

namespace brisko {

class Object;
template <class T>
class Ref;

namespace detail {

/// What weak references point at. It outlives its object for as long as any of them exists.
struct WeakLink {
    Object* object;
    int users;

    static void release(WeakLink* link);
};

} // namespace detail

/// Base of everything that is reference-counted or owns callbacks. Game code runs on one thread, so the counts are
/// plain integers.
///
/// Heap objects come from make(). An object that is a member or a local works as an owner too: its count starts at
/// one and never reaches zero.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// The name of the most-derived class, without namespaces.
    QString className() const;

protected:
    /// Run by make() once the most-derived object exists, so that, unlike a constructor, it may call overrides.
    virtual void onCreated() {}

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Ref<T> make(Args&&... args);

    static void retain(const Object* object);
    static void release(const Object* object);
    static detail::WeakLink* link(const Object* object);
    void expire() const;

    mutable int references_ = 1;
    mutable detail::WeakLink* link_ = nullptr;
};

/// An owning reference. It converts to and from a plain pointer, and `T` may be incomplete where it is only held.
/// `T` may also be an interface of an Object, when the reference is made from a pointer to the implementing class.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    Ref(U* object) : Ref(object, object) {}
    template <class U>
    Ref(const Ref<U>& other) : Ref(other.pointer_, other.object_) {}
    Ref(const Ref& other) : Ref(other.pointer_, other.object_) {}
    Ref(Ref&& other) noexcept : pointer_(other.pointer_), object_(other.object_) {
        other.pointer_ = nullptr;
        other.object_ = nullptr;
    }
    ~Ref() { Object::release(object_); }

    Ref& operator=(Ref other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    operator T*() const { return pointer_; }

private:
    template <class U>
    friend class Ref;

    Ref(T* pointer, const Object* object) : pointer_(pointer), object_(object) { Object::retain(object); }

    T* pointer_ = nullptr;
    const Object* object_ = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A reference that does not keep its object alive and reads as null once it is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    template <class U>
    Weak(U* object) : pointer_(object), link_(Object::link(object)) {}
    template <class U>
    Weak(const Ref<U>& object) : Weak(object.get()) {}
    Weak(const Weak& other) : pointer_(other.pointer_), link_(other.link_) {
        if (link_)
            ++link_->users;
    }
    ~Weak() { detail::WeakLink::release(link_); }

    Weak& operator=(Weak other) noexcept {
        std::swap(pointer_, other.pointer_);
        std::swap(link_, other.link_);
        return *this;
    }

    T* get() const { return link_ && link_->object ? pointer_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* pointer_ = nullptr;
    detail::WeakLink* link_ = nullptr;
};

/// The one factory: constructs the object, then runs its creation hook.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    Ref<T> made = new T(static_cast<Args&&>(args)...);
    Object* object = made.get();
    Object::release(object);
    object->onCreated();
    return made;
}

} // namespace brisko
