#pragma once

#include "platform/display/DisplayObject.h"

#include <map>

namespace brisko {

/// Stands for a class of display objects: `classOf<ItemLayer>`.
using DisplayClass = Ref<DisplayObject> (*)();

template <class T>
Ref<DisplayObject> classOf() {
    return make<T>();
}

/// Maps ids to classes until their first use, and to the one instance from then on.
class LazyRegistry {
public:
    /// A class, a factory or a finished object.
    struct Entry {
        Entry(DisplayClass displayClass) : factory(displayClass) {}
        Entry(const Callback<Ref<DisplayObject>()>& maker) : factory(maker) {}
        Entry(DisplayObject* object) : instance(object) {}

        Callback<Ref<DisplayObject>()> factory;
        Ref<DisplayObject> instance;
    };

    void set(int id, const Entry& entry) { entries_.insert_or_assign(id, entry); }
    void remove(int id) { entries_.erase(id); }
    bool has(int id) const { return entries_.contains(id); }
    /// Null for an unknown id and, without `create`, for an entry that has not been used yet.
    DisplayObject* get(int id, bool create);
    std::vector<int> ids() const;

private:
    std::map<int, Entry> entries_;
};

} // namespace brisko
