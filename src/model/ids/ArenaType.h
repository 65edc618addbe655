#pragma once

#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

/// The arena screen's tabs.
struct ArenaType {
    // clang-format off
    BRISKO_NAMED_IDS(ArenaType,
        ARENA = 0,
        RIVAL = 1);
    // clang-format on

    /// The tab's caption. Throws for any other value.
    static QString getString(int tab);
};

} // namespace brisko
