#pragma once

#include "platform/display/Graphics.h"

namespace brisko {

/// The dimming and the outlines of the tutorial. An alpha is a percentage.
struct GuideLayoutHelper {
    GuideLayoutHelper() = delete;

    /// The hole is left unpainted, so taps in it reach what lies below.
    static void drawHoleyMask(Graphics* surface, Rgb color, int alpha, QSizeF size, const QRectF& hole);
    static void drawFullyMask(Graphics* surface, Rgb color, int alpha, QSizeF size);
    static void drawBorder(Graphics* surface, Rgb color, int thickness, const QRectF& area);
};

} // namespace brisko
