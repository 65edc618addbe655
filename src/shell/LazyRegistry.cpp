#include "shell/LazyRegistry.h"

namespace brisko {

DisplayObject* LazyRegistry::get(int id, bool create) {
    const auto found = entries_.find(id);
    if (found == entries_.end())
        return nullptr;
    if (found->second.instance || !create)
        return found->second.instance;
    // Construction may itself change the registry.
    const Ref<DisplayObject> made = found->second.factory();
    set(id, made.get());
    return made;
}

std::vector<int> LazyRegistry::ids() const {
    std::vector<int> ids;
    for (const auto& [id, entry] : entries_)
        ids.push_back(id);
    return ids;
}

} // namespace brisko
