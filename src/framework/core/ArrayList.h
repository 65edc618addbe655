#pragma once

#include "framework/core/ListItem.h"
#include "platform/core/Callback.h"
#include "platform/core/Object.h"

#include <vector>

namespace brisko {

/// An observable list as a data list sees it, without the type of its elements. It has one
/// observer: each slot holds at most one function.
class ArrayListBase : public Object {
public:
    /// Called after an item was inserted.
    Callback<void(const ListItem& item, int index)> itemAddCallBK;
    /// Called before the item is taken out.
    Callback<void(int index)> itemRemoveCallBK;
    Callback<void()> removeAllCallBK;
    Callback<void()> addAllCallBK;
    Callback<void(int index)> updataItemAtCallBK;

    virtual int length() const = 0;
    /// No item when the index lies outside the list.
    virtual ListItem itemAt(int index) const = 0;
    /// -1 when absent.
    int indexOfItem(const ListItem& item) const;

    /// Reports that the item at the index has changed.
    void updataItemAt(int index);
    /// Empties the slots, unless another observer has taken them over.
    void forgetObserver(const Object* observer);

protected:
    bool holdsIndex(int index) const { return index >= 0 && index < length(); }
};

/// An ordered list that tells its observer of each change, so that a data list can add or remove
/// one row instead of rebuilding all.
template <class T>
class ArrayList : public ArrayListBase {
public:
    ArrayList() = default;
    explicit ArrayList(std::vector<T> source) : source_(std::move(source)) {}

    void addItem(T item) { addItemAt(std::move(item), length()); }

    void addItemAt(T item, int index) {
        if (index < 0 || index > length())
            return;
        source_.insert(source_.begin() + index, std::move(item));
        itemAddCallBK(itemAt(index), index);
    }

    void removeItem(const T& item) { removeItemAt(indexOf(item)); }

    void removeItemAt(int index) {
        if (!holdsIndex(index))
            return;
        itemRemoveCallBK(index);
        if (holdsIndex(index)) // The observer may have changed the list.
            source_.erase(source_.begin() + index);
    }

    void removeAll() {
        source_.clear();
        removeAllCallBK();
    }

    /// Replaces the items; it does not append.
    void addAll(std::vector<T> items) {
        source_ = std::move(items);
        addAllCallBK();
    }

    int length() const override { return static_cast<int>(source_.size()); }

    /// `T{}`, a null record, when the index lies outside the list.
    T getItemAt(int index) const { return holdsIndex(index) ? source_[static_cast<std::size_t>(index)] : T{}; }

    ListItem itemAt(int index) const override { return holdsIndex(index) ? ListItem(getItemAt(index)) : ListItem(); }

    int indexOf(const T& item) const {
        for (int index = 0; index < length(); ++index) {
            if (source_[static_cast<std::size_t>(index)] == item)
                return index;
        }
        return -1;
    }

    bool contains(const T& item) const { return indexOf(item) >= 0; }

    /// The backing list itself. Changes made to it are reported to nobody.
    std::vector<T>& source() { return source_; }
    const std::vector<T>& source() const { return source_; }

    void setSource(const std::vector<T>& items) {
        if (&items == &source_)
            return;
        std::vector<T> adopted = items; // Emptying the list may release their owner.
        removeAll();
        addAll(std::move(adopted));
    }

    auto begin() const { return source_.begin(); }
    auto end() const { return source_.end(); }

private:
    std::vector<T> source_;
};

} // namespace brisko
