#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The referral replies that are not published as they come.
struct SpreadHandler {
    static void GC_SPREAD_REWARD_INFO(int currRecord, const QString& recordDesc, const List<SpreaderRewardData>& steps);
    /// No decoder leads here: the id has no layout.
    static void GC_SPREADER_INFO(int first, int second, int third, const QString& text);
};

} // namespace brisko
