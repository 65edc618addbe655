#pragma once

#include <QString>

namespace brisko {

/// Constants of the referral feature.
struct SpreaderConfig {
    static constexpr char BE_SPREADER[] = "CG_BE_SPREADER";
    static constexpr char SPREAD_USER_REWARD_INFO[] = "CG_SPREAD_USER_REWARD_INFO";
    static constexpr char DRAW_SPREAD_USER_REWARD[] = "CG_DRAW_SPREAD_USER_REWARD";
    static constexpr char HTTP[] = "http://";

    /// Captions of the points and the level that a reward needs; read once, then kept.
    static const QString& NEEDRECORD();
    static const QString& NEEDRELEVEL();

    static inline int needRecord = 0;
    static inline int needlevel = 0;
};

/// The tabs of the referral screen.
struct SpreaderType {
    /// The caption of the tab with this `PanelType` id; empty for any other id.
    static QString getEmumString(int panelId);
};

} // namespace brisko
