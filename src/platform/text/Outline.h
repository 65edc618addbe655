#pragma once

#include <QColor>

class QImage;

namespace brisko {

/// A hard rim around glyphs: what a strong, tight glow looks like, for a fraction of a blur's cost.
struct Outline {
    QColor color;
    double width = 0;

    /// Draws the rim behind all that `picture` shows; `scale` is its pixels to one unit of width.
    void drawBehind(QImage& picture, double scale) const;

    bool operator==(const Outline&) const = default;
};

} // namespace brisko
