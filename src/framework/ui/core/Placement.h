#pragma once

#include <limits>

namespace brisko {

/// A size or a constraint that nobody has given.
inline constexpr double notSet = std::numeric_limits<double>::quiet_NaN();

constexpr bool isSet(double value) {
    return value == value;
}

/// A position and a size. A side that is left out is measured: `{20, 40}` only places.
struct Box {
    double x = 0;
    double y = 0;
    double width = notSet;
    double height = notSet;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Box inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
    /// The same frame with its top edge moved down, to make room for something above it.
    constexpr Box below(double room) const { return {x, y + room, width, height - room}; }
    /// The same frame with its bottom edge moved up.
    constexpr Box above(double room) const { return {x, y, width, height - room}; }
};

/// What a layout says about one child. Fields must be given in this order; what is left out stays
/// as the child made it.
struct Placement {
    /// The layout name, by which the driver and the tests find the child.
    const char* name = nullptr;
    Box frame = {notSet, notSet};
    /// Offsets of the child's centre from the centre of its group.
    double horizontalCenter = notSet;
    double verticalCenter = notSet;
    bool visible = true;
    /// False lets taps through the child and all that it holds.
    bool touchable = true;
    double alpha = notSet;
};

} // namespace brisko
