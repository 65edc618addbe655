#pragma once

#include "platform/core/Singleton.h"
#include "platform/core/Watchable.h"

namespace brisko {

/// A token that item views watch, to learn when to check again whether an item can be used.
class ItemModelLocator : public Singleton<ItemModelLocator> {
public:
    ItemModelLocator() { chgItemUseCondition(); }

    /// Draws a new token.
    void chgItemUseCondition();

    Watchable<int> randChgFlag;
};

} // namespace brisko
