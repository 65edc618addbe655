#pragma once

#include "model/ids/IdTable.h"

#include <QString>

namespace brisko {

/// The mall screen's tabs.
struct MallType {
    // clang-format off
    BRISKO_NAMED_IDS(MallType,
        MALL = 0,
        GASHAPON = 1,
        PUB = 2);
    // clang-format on

    /// The tab's caption. Throws for any other value.
    static QString getString(int tab);
};

} // namespace brisko
