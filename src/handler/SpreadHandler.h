#pragma once

#include "model/records/RecordsFwd.h"

namespace brisko {

/// The referral replies that are not published as they come.
struct SpreadHandler {
    static void GC_SPREAD_REWARD_INFO(int currRecord, const QString& recordDesc, const List<SpreaderRewardData>& steps);

    // No message leads to these.
    static void GC_SPREADER_INFO(int first, int second, int third, const QString& text);
    static void GC_SPREAD_OPEN_PANEL(int unused, const QString& kind);
    static void GC_DRAW_SPREADER_REWARD(int) {}
    static void GC_DRAW_SPREADER_DIAMOND(int, int, int, int, int) {}
    static void GC_SPREAD_FUCTION_OPEN(int) {}
};

} // namespace brisko
