/*
 * Each effect changes a premultiplied picture in place. The halo, outline and bevel first copy the
 * alpha channel into a float Plane, which stands for the shape, and so read it unchanged while the
 * picture is rewritten. Halos, outlines and tints then become a one-colour layer, and a
 * composition mode decides whether that layer stays on the shape or goes beneath it. Bevel, grain
 * and saturation instead recompute the pixels through mapChannels, which holds each colour at or
 * below alpha, as the premultiplied format demands.
 */
#include "pack/Effects.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace brisko::pack::effects {
namespace {

/// One channel of a picture, from 0 to 1. It reads as 0 outside.
class Plane {
public:
    // The shift that brings alpha to the low byte of a QRgb; 16, 8 and 0 do so for red, green and
    // blue.
    static constexpr int ALPHA = 24;

    // values_ is sized from width_ and height_, so those two must stay declared before it.
    Plane(const QImage& picture, int shift)
        : width_(picture.width()), height_(picture.height()), values_(width_ * height_) {
        // The pixels are read as one run, which works because 32-bit rows need no padding at their
        // ends.
        const auto* pixels = reinterpret_cast<const QRgb*>(picture.constBits());
        for (size_t i = 0; i < values_.size(); ++i)
            values_[i] = static_cast<float>(pixels[i] >> shift & 0xFF) / 255;
    }

    // Reading 0 outside lets callers sample past the border, where the shape then counts as ended.
    float at(int x, int y) const { return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[y * width_ + x]; }

    /// Three box passes each way come close to a Gaussian that fades out over 1.5 × `radius`.
    Plane& blur(double radius) {
        // Each pass spreads by half the radius, so three spread by 1.5 × radius: a radius of 5
        // gives a reach of 2.5 and a fade of 7.5 pixels.
        const auto reach = static_cast<float>(radius / 2);
        for (int pass = 0; pass < 3 && radius > 0; ++pass) {
            for (int y = 0; y < height_; ++y)
                boxBlur(&values_[y * width_], width_, 1, reach);
            // A stride of one row's width walks down a column.
            for (int x = 0; x < width_; ++x)
                boxBlur(&values_[x], height_, width_, reach);
        }
        return *this;
    }

private:
    // Averages a line with a running sum, so the cost does not grow with the reach. A fractional
    // reach is met by weighting the two outermost samples: a reach of 2.5 takes five whole samples
    // and two halves, which makes the divisor 6.
    void boxBlur(float* line, int count, int stride, float reach) {
        const int whole = static_cast<int>(reach);
        const float fraction = reach - static_cast<float>(whole);
        const int margin = whole + 1;
        // The result overwrites the line, so the sums need a copy, with enough zeros at both ends
        // for the box to overhang.
        padded_.assign(count + 2 * margin, 0);
        for (int i = 0; i < count; ++i)
            padded_[margin + i] = line[i * stride];

        // Before the first pixel the sum holds the whole samples around it, padded 1 to 2 × margin
        // − 1; the two partial ones lie just outside, at 0 and 2 × margin.
        float sum = 0;
        for (int i = 1; i < 2 * margin; ++i)
            sum += padded_[i];
        for (int i = 0; i < count; ++i) {
            const float next = padded_[i + 2 * margin];
            line[i * stride] = (sum + fraction * (padded_[i] + next)) / (2 * reach + 1);
            sum += next - padded_[i + 1];
        }
    }

    int width_;
    int height_;
    std::vector<float> values_;
    std::vector<float> padded_;
};

int toByte(double value, int limit = 255) {
    // Adding 0.5 before the cut rounds to nearest; what falls below zero is clamped.
    return std::clamp(static_cast<int>(value + 0.5), 0, limit);
}

/// Replaces each pixel by `change(pixel, x, y)`.
void mapPixels(QImage& picture, const auto& change) {
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            line[x] = change(line[x], x, y);
    }
}

QRgb mapChannels(QRgb pixel, const auto& change) {
    // Alpha is kept and also serves as the upper limit, since a premultiplied colour above its
    // alpha is invalid.
    const int alpha = qAlpha(pixel);
    const auto channel = [&](int value) { return toByte(change(value), alpha); };
    return qRgba(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)), alpha);
}

/// Towards white for a positive amount, towards black for a negative one.
QRgb lit(QRgb pixel, double amount) {
    // White in premultiplied form equals alpha. With alpha 200, a channel of 100 goes to 150 for
    // an amount of 0.5 and to 50 for −0.5.
    const int target = amount > 0 ? qAlpha(pixel) : 0;
    return mapChannels(pixel, [&](int value) { return value + (target - value) * std::abs(amount); });
}

/// Combines the picture with a coat of `colour` whose density is `cover(x, y)`.
void coat(QImage& picture, const QColor& colour, QPainter::CompositionMode mode, const auto& cover) {
    const QRgb rgb = colour.rgba();
    // The layer starts uninitialised, which does no harm because every pixel is set without
    // looking at its old value.
    QImage layer(picture.size(), picture.format());
    mapPixels(layer, [&](QRgb, int x, int y) {
        // Cover may exceed 1, as a halo stronger than 1 does near the shape; it is cut off at the
        // colour's own alpha.
        const int alpha = toByte(std::min<double>(cover(x, y), 1) * qAlpha(rgb));
        return qPremultiply(qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), alpha));
    });
    QPainter painter(&picture);
    painter.setCompositionMode(mode);
    painter.drawImage(0, 0, layer);
}

/// Smooth noise from −1 to 1 that is the same on every run.
double noiseAt(double x, double y) {
    const auto corner = [](unsigned column, unsigned row) {
        // Unsigned arithmetic wraps by definition, so the hash is the same on each platform with
        // 32-bit unsigned. Its top 16 bits, 0 to 65535, are mapped to −1 to 1.
        unsigned hash = column * 374761393U + row * 668265263U;
        hash = (hash ^ hash >> 13) * 1274126177U;
        return (hash >> 16) / 32767.5 - 1;
    };
    // The curve is flat at 0 and 1, so neighbouring cells meet without a crease.
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    // The casts cut off the fraction, so x and y must not be negative.
    const auto column = static_cast<unsigned>(x);
    const auto row = static_cast<unsigned>(y);
    const double across = smooth(x - column);
    return std::lerp(std::lerp(corner(column, row), corner(column + 1, row), across),
                     std::lerp(corner(column, row + 1), corner(column + 1, row + 1), across), smooth(y - row));
}

/// Outside the shape, the halo is as dense as the softened and shifted shape; inside, as dense as the lack of it.
void addHalo(QImage& picture, const Halo& halo, bool inside) {
    Plane shape(picture, Plane::ALPHA);
    shape.blur(halo.radius);
    // The shift is rounded to whole pixels.
    const QPoint offset = halo.offset.toPoint();
    // SourceAtop leaves the picture's alpha as it is, so an inner halo cannot spill;
    // DestinationOver shows the outer one only where the picture is not opaque.
    const auto mode = inside ? QPainter::CompositionMode_SourceAtop : QPainter::CompositionMode_DestinationOver;
    coat(picture, halo.colour, mode, [&](int x, int y) {
        const float density = shape.at(x - offset.x(), y - offset.y());
        return (inside ? 1 - density : density) * halo.strength;
    });
}

} // namespace

void blur(QImage& picture, double radius) {
    // All four channels are taken before any pixel is written. Blurring them premultiplied keeps
    // transparent pixels from bleeding their colour into the edge.
    std::array planes{Plane(picture, 16), Plane(picture, 8), Plane(picture, 0), Plane(picture, Plane::ALPHA)};
    for (Plane& plane : planes)
        plane.blur(radius);
    mapPixels(picture, [&](QRgb, int x, int y) {
        const int alpha = toByte(planes[3].at(x, y) * 255);
        const auto channel = [&](int i) { return toByte(planes[i].at(x, y) * 255, alpha); };
        return qRgba(channel(0), channel(1), channel(2), alpha);
    });
}

void addOuterHalo(QImage& picture, const Halo& halo) {
    addHalo(picture, halo, false);
}

void addInnerHalo(QImage& picture, const Halo& halo) {
    addHalo(picture, halo, true);
}

void addOutline(QImage& picture, const QColor& colour, double width) {
    struct Tap {
        int x, y;
        float weight;
    };
    // The disc's rim is softened by weight: for a width of 1.5, the tap at distance 1 counts
    // fully, the one at distance 2 by half, and from 2.5 on there is none.
    std::vector<Tap> disc;
    const int reach = static_cast<int>(std::ceil(width));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            if (const double weight = width + 1 - std::hypot(x, y); weight > 0)
                disc.push_back({x, y, static_cast<float>(std::min(weight, 1.0))});
        }
    }
    const Plane shape(picture, Plane::ALPHA);
    coat(picture, colour, QPainter::CompositionMode_DestinationOver, [&](int x, int y) {
        // The strongest tap wins rather than the sum, so overlapping taps do not thicken the soft
        // rim. Full cover ends the search early.
        float cover = shape.at(x, y);
        for (auto tap = disc.begin(); tap != disc.end() && cover < 1; ++tap)
            cover = std::max(cover, shape.at(x + tap->x, y + tap->y) * tap->weight);
        return cover;
    });
}

void bevel(QImage& picture, double radius, double depth) {
    constexpr QPointF TO_LIGHT(-0.45, -0.9);
    constexpr double STRONGEST = 0.85;
    Plane height(picture, Plane::ALPHA);
    height.blur(radius);
    // A wider blur makes a gentler slope, so the gain grows with the radius to keep the contrast
    // similar.
    const double gain = depth * (radius + 1) * 0.45;
    mapPixels(picture, [&](QRgb pixel, int x, int y) {
        // The blurred alpha serves as a height map, and this vector points down its slope. On an
        // upper left edge both parts are negative, like TO_LIGHT, so the product is positive and
        // the pixel brightens.
        const QPointF downhill(height.at(x - 1, y) - height.at(x + 1, y), height.at(x, y - 1) - height.at(x, y + 1));
        return lit(pixel, std::clamp(QPointF::dotProduct(downhill, TO_LIGHT) * gain, -STRONGEST, STRONGEST));
    });
}

void addGrain(QImage& picture, double amount, QSizeF size) {
    mapPixels(picture, [&](QRgb pixel, int x, int y) {
        // Both sides of the size must be above zero, since they divide the coordinates.
        const double u = x / size.width();
        const double v = y / size.height();
        // The weights add up to 1, so the noise stays within −1 to 1. The finer layer's irrational
        // ratio keeps the two grids from lining up.
        const double noise = 0.6 * noiseAt(u, v) + 0.4 * noiseAt(u * std::numbers::e, v * std::numbers::e);
        return mapChannels(pixel, [&](int value) { return value * (1 + noise * amount); });
    });
}

void saturate(QImage& picture, double saturation) {
    mapPixels(picture, [&](QRgb pixel, int, int) {
        // The grey of premultiplied channels is itself premultiplied, so the two mix directly: a
        // channel of 100 with grey 60 becomes 80 at a saturation of 0.5.
        const int grey = qGray(pixel);
        return mapChannels(pixel, [&](int value) { return grey + (value - grey) * saturation; });
    });
}

void tint(QImage& picture, const QColor& colour) {
    coat(picture, colour, QPainter::CompositionMode_SourceAtop, [](int, int) { return 1.0; });
}

QRect paintedBounds(const QImage& picture) {
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        int left = 0;
        int right = picture.width();
        while (left < right && line[left] == 0)
            ++left;
        while (left < right && line[right - 1] == 0)
            --right;
        // A blank row ends with left equal to right and adds nothing, so a fully transparent
        // picture gives an empty rectangle.
        if (left < right)
            bounds |= QRect(left, y, right - left, 1);
    }
    return bounds;
}

} // namespace brisko::pack::effects
