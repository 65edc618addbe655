#pragma once

#include "view/battle/BattleRecord.h"

namespace brisko {

/// A battle report, decoded as far as it goes.
struct BattleReport {
    struct Lineup {
        int level = 0;
        List<ReportRow> rows;
    };

    /// Never throws: a figure that is missing reads as 0, and a unit or action that makes no sense is left out.
    static BattleReport decode(const QString& text);

    /// A `BattleType`; none when the report cannot be played back.
    std::optional<int> type;
    /// None when the report does not even tell the outcome.
    std::optional<BattleSummary> summary;
    BattleRecord record;
    Lineup own;
    Lineup enemy;
};

} // namespace brisko
