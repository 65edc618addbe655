#pragma once

#include "platform/core/Object.h"

#include <QString>
#include <optional>

namespace brisko {

class BitmapImage;
class GameworldScene;
class Group;
class Label;
class Report;
class Result1;
class Result2;

/// The short tip near the bottom of the screen that fades by itself. Also where the battle playback finds the game
/// world and its result panels.
struct GlobalTipsManager {
    /// `text` is markup. A tip that is already shown is not shown again; another takes its place.
    static void setTips(const QString& text, double showSeconds = 2, double fadeSeconds = 1,
                        std::optional<double> y = {});

    static inline Weak<Group> groupTips;
    static inline Weak<BitmapImage> tipsPanel;
    static inline Weak<Label> txtTips;

    static inline Weak<GameworldScene> container;
    static inline Weak<Result1> battleResult1;
    static inline Weak<Result2> battleResult2;
    static inline Weak<Report> battleReport;
};

} // namespace brisko
