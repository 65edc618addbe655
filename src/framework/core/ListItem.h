#pragma once

#include <QString>

#include <concepts>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace brisko {

/// One element of a list, whatever its type: what a data list hands to its rows. Items compare as
/// their values do, so shared records compare by identity. A value without `==` only equals the
/// copies of its own item.
class ListItem {
public:
    ListItem() = default;
    ListItem(std::nullptr_t) {}
    ListItem(const char* text) : ListItem(QString::fromUtf8(text)) {}

    template <class T>
    requires(!std::is_same_v<T, ListItem>) ListItem(T value) {
        if constexpr (requires { value.get() == nullptr; }) {
            if (value.get() == nullptr)
                return;
        }
        type_ = &typeOf<T>;
        value_ = std::make_shared<const T>(std::move(value));
    }

    /// False for no item, which is also what a null record gives.
    explicit operator bool() const { return type_ != nullptr; }

    template <class T>
    bool is() const {
        return type_ == &typeOf<T>;
    }

    /// The value, or `T{}` for no item. Asking for another type than the one held throws.
    template <class T>
    T as() const {
        if (is<T>())
            return *static_cast<const T*>(value_.get());
        if (type_)
            throwWrongType();
        return T{};
    }

    /// The shared record, or null for no item.
    template <class Record>
    std::shared_ptr<Record> record() const {
        return as<std::shared_ptr<Record>>();
    }

    bool operator==(const ListItem& other) const;

private:
    struct Type {
        bool (*equal)(const void*, const void*);
    };

    template <class T>
    static bool equal(const void* a, const void* b) {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        else
            return a == b;
    }

    // Not const, so that no linker folds two types into one address.
    template <class T>
    static inline Type typeOf{&equal<T>};

    [[noreturn]] static void throwWrongType();

    const Type* type_ = nullptr;
    std::shared_ptr<const void> value_;
};

} // namespace brisko
