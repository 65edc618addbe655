#pragma once

#include <QColor>
#include <QImage>

/// The raster effects that Qt SVG lacks. All pictures are ARGB32_Premultiplied and keep their size.
namespace brisko::pack::effects {

/// A coloured, softened, shifted copy of a picture's shape: a shadow or a glow.
struct Halo {
    QColor colour;
    double radius = 0;
    QPointF offset;
    double strength = 1; ///< Above 1 the halo is denser near the shape.
};

void blur(QImage& picture, double radius);
void addOuterHalo(QImage& picture, const Halo& halo);
void addInnerHalo(QImage& picture, const Halo& halo);
void addOutline(QImage& picture, const QColor& colour, double width);

/// Lights the shape from the upper left as if its edge were rounded over `radius` pixels.
/// A negative `depth` sinks it.
void bevel(QImage& picture, double radius, double depth);

/// Varies the brightness by up to `amount` in specks of about `size` pixels.
void addGrain(QImage& picture, double amount, QSizeF size);

/// 0 is grey, 1 leaves the colours alone.
void saturate(QImage& picture, double saturation);

/// Covers the shape with a colour, as far as that colour's alpha goes.
void tint(QImage& picture, const QColor& colour);

/// The smallest rectangle that holds every pixel that is not fully transparent.
QRect paintedBounds(const QImage& picture);

} // namespace brisko::pack::effects
