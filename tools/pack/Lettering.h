#pragma once

#include <QString>

namespace brisko::pack {

/// A line of text as SVG path data, so that it takes gradients, outlines and effects like any shape.
/// It starts at x = 0 and is centred on y = 0.
struct Lettering {
    static constexpr int SIZE = 100;

    QByteArray path;
    double width = 0;

    /// `font` is "sans", "serif" (both bold) or "light"; `spacing` is in hundredths of the size.
    static Lettering of(const QString& text, const QString& font, double spacing);
};

} // namespace brisko::pack
