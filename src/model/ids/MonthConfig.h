#pragma once

#include "platform/display/Filter.h"

namespace brisko {

/// Layout and state of the monthly sign-in calendar.
struct MonthConfig {
    /// The day of the month; 0 until the server has said.
    static inline int today = 0;

    // How a day is shown; a big reward glows.
    static constexpr int normalReward = 1;
    static constexpr int bigReward = 2;
    static inline const Filters filter{GlowFilter{.color = 0xFFFF00, .alpha = 1, .blurX = 8, .blurY = 8}};

    static constexpr int itemWH = 84;
    static constexpr int iconWH = 84;
    static constexpr int toDayiconX = 32;
    static constexpr int toDayiconY = 0;
    static constexpr int alreadyiconX = -7;
    static constexpr int alreadyiconY = 8;

    static constexpr char alreadyIcon[] = "Art('gameAssets/monthreward/already.png')";
    static constexpr char todayIcon[] = "Art('gameAssets/monthreward/today.png')";
    static constexpr char background[] = "Art('gameAssets/monthreward/日历底框.png')";
    static constexpr char dayIcon[] = "Art('gameAssets/monthreward/日";
    static constexpr char png[] = ".png')";

    // What a reward is.
    static constexpr int ATTACHMENT_TYPE_ITEM = 0;
    static constexpr int ATTACHMENT_TYPE_HERO = 1;
    static constexpr int ATTACHMENT_TYPE_EQUIPMENT = 2;
    static constexpr int ATTACHMENT_TYPE_TREASURE_PIECE = 3;
};

} // namespace brisko
