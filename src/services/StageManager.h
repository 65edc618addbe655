#pragma once

#include "platform/core/Object.h"

class QString;

namespace brisko {

class Sprite;
class Stage;

/// Holds the stage, the container that receives the scenes, and the factors that fit the design surface to the screen.
class StageManager {
public:
    static constexpr int minW = 640;
    static constexpr int minH = 960;
    static constexpr int maxW = 640;
    static constexpr int maxH = 1136;
    static constexpr int normalWidth = 640;
    static constexpr int normalHeight = 960;

    static inline Weak<Stage> stage;
    static inline Weak<Sprite> root;
    static inline Weak<Object> app;
    /// The fit factor of the design surface.
    static inline double scaleResult = 1;
    /// The scale applied to the whole game.
    static inline double rootScale = 1;

    /// `container` must be on the stage. From now on an error that nobody catches is shown in an alert.
    static void init(Sprite* container);

    /// Never less than the design surface.
    static double stageWidth();
    static double stageHeight();
    /// The stage's size, kept within what the screens are laid out for.
    static double getNormalWidth();
    static double getNormalHeight();

private:
    static void onUncaughtErrorHandler(const QString& error);
};

} // namespace brisko
