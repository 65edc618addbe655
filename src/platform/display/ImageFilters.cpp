/*
 * Runs filters in place on a premultiplied picture, one after the other, and works out how much
 * margin they need. Each variant is sent to its overload of apply() or reachOf(); a glow becomes a
 * shadow without distance, and a colour transform becomes a colour matrix, so two algorithms do
 * most of the work: a box blur and a per-pixel matrix. The picture does not grow here, so the
 * caller has to add the margin from reachOf() beforehand.
 */
#include "platform/display/ImageFilters.h"

#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <span>

namespace brisko {
namespace {

constexpr double MAX_BLUR = 128;
constexpr int MAX_PASSES = 3;

/// A box blur, in whole pixels to each side.
struct Blur {
    int radiusX;
    int radiusY;
    int passes;

    template <class Settings>
    static Blur of(const Settings& settings, double scale) {
        const auto radius = [scale](double size) {
            // Half the size goes to each side: a blur of 6 at scale 2 gives a radius of 6 pixels.
            // Sizes up to 1 do not blur, while larger ones keep at least one pixel however small
            // the scale.
            return size > 1 ? std::max(1, qRound(std::min(size, MAX_BLUR) * scale / 2)) : 0;
        };
        return {radius(settings.blurX), radius(settings.blurY), std::clamp(settings.quality, 1, MAX_PASSES)};
    }

    // The spare pixel for each pass takes up rounding: a blur of 4.9 has radius 2 at scale 1, but
    // 5 at scale 2, which is 2.5 logical pixels.
    int reach() const { return (std::max(radiusX, radiusY) + 1) * passes; }
};

/// A glow is a shadow that falls straight down.
DropShadowFilter shadowOf(const GlowFilter& glow) {
    return {0, 0, glow.color, glow.alpha, glow.blurX, glow.blurY, glow.strength, glow.quality, glow.inner};
}

std::span<QRgb> pixelsOf(QImage& image) {
    // One span can hold all rows because 32-bit pixels leave no padding at their ends.
    return {reinterpret_cast<QRgb*>(image.bits()), std::size_t(image.width()) * image.height()};
}

/// Replaces each byte by the mean of those within `radius` rows of it; beyond the ends lies nothing. Whole rows are
/// summed at once, which the compiler turns into vector code.
void blurDown(QImage& image, int radius) {
    // Rows leaving the window must be subtracted as they were added, not as already blurred.
    const QImage source = image.copy();
    const int rows = image.height();
    const int length = image.width() * image.depth() / 8;
    // Division in 16-bit fixed point. The added 1 keeps solid areas solid: at radius 3, seven rows
    // of 255 sum to 1785, and 1785 × 9363 >> 16 is 255, where 9362 would give 254. At large radii
    // it can overshoot, as to 256 at radius 255, hence the cap below.
    const std::uint32_t reciprocal = (1u << 16) / (2 * radius + 1) + 1;
    std::vector<std::uint32_t> totals(length);
    std::uint32_t* sums = totals.data();
    // The window starts above the image so that the sums are filled before row 0 is written. Each
    // step adds the row entering below, writes the mean, then drops the row leaving above. Near
    // the ends the divisor stays the same, so the edges fade out.
    for (int y = -radius; y < rows; ++y) {
        if (y + radius < rows) {
            const uchar* entering = source.constScanLine(y + radius);
            for (int i = 0; i < length; ++i)
                sums[i] += entering[i];
        }
        if (y >= 0) {
            uchar* row = image.scanLine(y);
            for (int i = 0; i < length; ++i)
                row[i] = uchar(std::min(sums[i] * reciprocal >> 16, 255u));
        }
        if (y >= radius) {
            const uchar* leaving = source.constScanLine(y - radius);
            for (int i = 0; i < length; ++i)
                sums[i] -= leaving[i];
        }
    }
}

void blur(QImage& image, Blur amount) {
    const auto blurTurned = [&](int radius, int degrees) {
        for (int pass = 0; radius > 0 && pass < amount.passes; ++pass)
            blurDown(image, radius);
        // Turned by a quarter, columns become rows and blurDown() serves for both axes. The turn
        // is needed even at radius 0, or the two would not cancel out.
        image = image.transformed(QTransform().rotate(degrees));
    };
    blurTurned(amount.radiusY, 90);
    blurTurned(amount.radiusX, -90);
}

/// The image's alpha, moved by the shadow's distance and blurred.
QImage softSilhouette(const QImage& image, const DropShadowFilter& shadow, double scale) {
    const double angle = qDegreesToRadians(shadow.angle);
    const QPoint offset = (QPointF(std::cos(angle), std::sin(angle)) * shadow.distance * scale).toPoint();
    // Copying from a rectangle shifted the opposite way moves the content by `offset`; what comes
    // in from outside the image is transparent. A distance of 4 at 45 degrees moves it by 3 pixels
    // each way.
    QImage silhouette = image.convertedTo(QImage::Format_Alpha8).copy(image.rect().translated(-offset));
    blur(silhouette, Blur::of(shadow, scale));
    return silhouette;
}

void apply(QImage& image, const DropShadowFilter& shadow, double scale) {
    std::array<QRgb, 256> colorFor;
    for (int cover = 0; cover < 256; ++cover) {
        // The result depends on the cover alone, so 256 entries serve every pixel. Cover 100 at
        // strength 2 and alpha 0.5 gives 200, then 100. An inner shadow is cast by what surrounds
        // the shape, hence the reversed cover.
        const double strength = std::clamp((shadow.inner ? 255 - cover : cover) * shadow.strength, 0.0, 255.0);
        const QRgb alpha = qRound(strength * std::clamp(shadow.alpha, 0.0, 1.0));
        colorFor[cover] = qPremultiply(alpha << 24 | (shadow.color & RGB_MASK));
    }

    const QImage silhouette = softSilhouette(image, shadow, scale);
    QImage layer(image.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < layer.height(); ++y) {
        const uchar* covers = silhouette.constScanLine(y);
        std::transform(covers, covers + layer.width(), reinterpret_cast<QRgb*>(layer.scanLine(y)),
                       [&colorFor](uchar cover) { return colorFor[cover]; });
    }

    QPainter painter(&image);
    // Atop keeps an inner shadow within the existing pixels; the other mode slides an outer one
    // behind them.
    painter.setCompositionMode(shadow.inner ? QPainter::CompositionMode_SourceAtop
                                            : QPainter::CompositionMode_DestinationOver);
    painter.drawImage(0, 0, layer);
}

void apply(QImage& image, const GlowFilter& glow, double scale) {
    apply(image, shadowOf(glow), scale);
}

void apply(QImage& image, const BlurFilter& filter, double scale) {
    blur(image, Blur::of(filter, scale));
}

void apply(QImage& image, const ColorMatrixFilter& filter, double) {
    std::array<float, 20> matrix;
    std::ranges::copy(filter.matrix, matrix.begin());
    for (QRgb& pixel : pixelsOf(image)) {
        // Empty pixels stay empty, so an alpha offset does not fill the margin around the shape.
        if (pixel == 0)
            continue;
        // The factors are meant for plain colours, and all four rows must read the old pixel, so
        // it is kept until the new one is complete.
        const QRgb plain = qUnpremultiply(pixel);
        const auto channel = [&](int row) {
            const float* factors = matrix.data() + row * 5;
            const float value = factors[0] * qRed(plain) + factors[1] * qGreen(plain) + factors[2] * qBlue(plain) +
                                factors[3] * qAlpha(plain) + factors[4];
            return int(std::clamp(value, 0.f, 255.f));
        };
        pixel = qPremultiply(qRgba(channel(0), channel(1), channel(2), channel(3)));
    }
}

double reachOf(const DropShadowFilter& shadow) {
    // An inner shadow needs a rim of nothing to be cast from.
    return shadow.inner ? 1 : Blur::of(shadow, 1).reach() + std::ceil(std::abs(shadow.distance));
}

double reachOf(const GlowFilter& glow) {
    return reachOf(shadowOf(glow));
}

double reachOf(const BlurFilter& filter) {
    return Blur::of(filter, 1).reach();
}

double reachOf(const ColorMatrixFilter&) {
    return 0;
}

} // namespace

double reachOf(const Filters& filters) {
    // The reaches add up because each filter also spreads what the one before it has painted.
    double reach = 0;
    for (const Filter& filter : filters)
        reach += std::visit([](const auto& each) { return reachOf(each); }, filter);
    return reach;
}

void applyFilters(QImage& image, const Filters& filters, double scale) {
    for (const Filter& filter : filters)
        std::visit([&](const auto& each) { apply(image, each, scale); }, filter);
}

void applyColorTransform(QImage& image, const ColorTransform& transform) {
    if (transform == ColorTransform{})
        return;
    // clang-format off
    const ColorMatrixFilter diagonal{{
        transform.redMultiplier, 0, 0, 0, transform.redOffset,
        0, transform.greenMultiplier, 0, 0, transform.greenOffset,
        0, 0, transform.blueMultiplier, 0, transform.blueOffset,
        0, 0, 0, transform.alphaMultiplier, transform.alphaOffset,
    }};
    // clang-format on
    apply(image, diagonal, 1);
}

} // namespace brisko
