#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace brisko {

/// 0xRRGGBB.
using Rgb = std::uint32_t;

struct GlowFilter {
    Rgb color = 0xFF0000;
    double alpha = 1;
    double blurX = 6;
    double blurY = 6;
    double strength = 2;
    /// How many times the blur is applied.
    int quality = 1;
    bool inner = false;

    bool operator==(const GlowFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4;
    /// In degrees, clockwise from the x axis.
    double angle = 45;
    Rgb color = 0;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;
    bool inner = false;

    bool operator==(const DropShadowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4;
    double blurY = 4;
    int quality = 1;

    bool operator==(const BlurFilter&) const = default;
};

struct ColorMatrixFilter {
    /// Four rows (red, green, blue, alpha) of four factors and an offset.
    std::array<double, 20> matrix;

    bool operator==(const ColorMatrixFilter&) const = default;
};

using Filter = std::variant<GlowFilter, DropShadowFilter, BlurFilter, ColorMatrixFilter>;
using Filters = std::vector<Filter>;

/// Each channel (0 to 255) becomes channel × multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1;
    double greenMultiplier = 1;
    double blueMultiplier = 1;
    double alphaMultiplier = 1;
    double redOffset = 0;
    double greenOffset = 0;
    double blueOffset = 0;
    double alphaOffset = 0;

    bool operator==(const ColorTransform&) const = default;
};

} // namespace brisko
