#pragma once

#include "model/ids/IdTable.h"

#include <QString>

#include <vector>

namespace brisko {

/// Who hears a chat line, as bits.
struct ChatScopeType {
    // clang-format off
    BRISKO_NAMED_IDS(ChatScopeType,
        CHAT_SCOPE_PRIVATE = 1,
        CHAT_SCOPE_NEAR = 2,
        CHAT_SCOPE_REGION = 4,
        CHAT_SCOPE_GUILD = 8,
        CHAT_SCOPE_WORLD = 16,
        CHAT_SCOPE_ALLIANCE = 32,
        CHAT_SCOPE_TRUMPET = 64,
        CHAT_SCOPE_SYSTEM = 128,
        CHAT_SCOPE_DEFAULT = 255);
    // clang-format on

    static QString getString(int scope);
    /// The colour as the language table writes it.
    static QString getColor(int scope);
    /// The scopes that a player can choose, in menu order.
    static std::vector<int> getValueList();
};

} // namespace brisko
