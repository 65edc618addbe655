#pragma once

#include "platform/display/Filter.h"

class QString;

namespace brisko {

class DisplayObject;

/// Named colours, and the filters and colour transforms that controls and screens share.
class ColorUtil {
public:
    static constexpr Rgb RGB_BLACK = 0x000000;
    static constexpr Rgb RGB_LIGHTGRAY = 0xCCCCCC;
    static constexpr Rgb RGB_GRAY = 0xAAAAAA;
    static constexpr Rgb RGB_WHITE = 0xFFFFFF;
    static constexpr Rgb RGB_GREEN = 0x28DD54;
    static constexpr Rgb RGB_BLUE = 0x679DFF;
    static constexpr Rgb RGB_PURPLE = 0xC770FE;
    static constexpr Rgb RGB_GOLD = 0xF8CB40;
    static constexpr Rgb RGB_YELLOWY = 0xC6B26F;
    static constexpr Rgb RGB_SLATE_BLUE = 0x6A5ACD;
    static constexpr Rgb RGB_RED = 0xFF0000;
    static constexpr Rgb RGB_ORANGE = 0xFF9A00;
    static constexpr Rgb RGB_YELLOW_EQUIP_NAV = 0xFCFF00;

    static constexpr ColorTransform defaultTransform{};
    static constexpr ColorTransform fadeTransform{0.25, 0.25, 0.25};
    static constexpr ColorTransform COLOR_TRANSFORM{.redOffset = 40, .greenOffset = 40, .blueOffset = 40};
    /// An equal-weight grey.
    static constexpr ColorMatrixFilter fadeFilter{{
        1 / 3.0, 1 / 3.0, 1 / 3.0, 0, 0, // red
        1 / 3.0, 1 / 3.0, 1 / 3.0, 0, 0, // green
        1 / 3.0, 1 / 3.0, 1 / 3.0, 0, 0, // blue
        0,       0,       0,       1, 0, // alpha
    }};

    /// Leaves the object with `fadeFilter` alone, or with no filter.
    static void setGreyed(DisplayObject& object, bool greyed);
    /// The grey look of what is disabled or dead, dimmed and on top of its other filters.
    static void fadeColor(DisplayObject* object);
    static void deFadeColor(DisplayObject* object);
    static void highLight(DisplayObject* object);
    static void deHighLight(DisplayObject* object);
    /// Mixes in `amount` (0 to 1) of the colour.
    static ColorTransform setTint(Rgb color = RGB_WHITE, double amount = 0);

    /// An object that has a glow already keeps it, in the new colour.
    static void addColorRing(DisplayObject* object, Rgb color = 0xCCCC00, double blur = 3, double strength = 6);
    static void removeColorRing(DisplayObject* object);
    static void addShadow(DisplayObject* object, double distance = 4, double strength = 1, double opacity = 0.5);
    /// An object that has a blur already keeps it, with the new amount.
    static void addBlur(DisplayObject* object, double amount);

    /// Without leading zeros: green is "#ff00".
    static QString toHexColor(Rgb color);
};

} // namespace brisko
