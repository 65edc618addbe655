#pragma once

#include "platform/core/Callback.h"

#include <QRect>

class QWidget;

namespace brisko {

/// What a native widget needs in order to lie over the stage.
class OverlayHost {
public:
    /// The overlay's parent; null when the client runs without a window.
    static QWidget* widget();
    /// Where a rectangle of the stage lies in widget().
    static QRect toWidget(const QRectF& stageRect);
    /// Widget pixels for each stage pixel.
    static double scale();
    /// Calls `watcher` whenever the answers above change.
    static void watchGeometry(const Callback<>& watcher);
};

} // namespace brisko
