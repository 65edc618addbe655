/*
 * Stores watchers in a separate counted list, made by the first add, so that a watcher may destroy
 * the watched value during a notification.
 */
#include "platform/core/Watchable.h"

#include <algorithm>
#include <vector>

namespace brisko {

struct Watchers::List : Object {
    std::vector<Callback<>> callbacks;
    Ref<List> self; // dropped by the owner; a notification in progress holds its own reference

    bool contains(const Callback<>& watcher) const { return std::ranges::count(callbacks, watcher) > 0; }
};

Watchers::~Watchers() {
    if (!list_)
        return;
    // Emptying the list makes a running notification skip its remaining watchers.
    list_->callbacks.clear();
    list_->self = nullptr;
}

void Watchers::add(const Callback<>& watcher) {
    if (!list_) {
        const Ref<List> list = make<List>();
        // The list holds itself through `self`, because `list_` is a plain pointer.
        list_ = list->self = list;
    }
    std::erase_if(list_->callbacks, [](const Callback<>& each) { return !each; });
    if (!list_->contains(watcher))
        list_->callbacks.push_back(watcher);
}

void Watchers::notify() const {
    if (!list_)
        return;
    const Ref<List> list = list_;
    // The copy keeps the loop valid when a watcher adds others; those wait for the next change.
    for (const Callback<>& watcher : std::vector(list->callbacks))
        if (list->contains(watcher))
            watcher();
}

} // namespace brisko
