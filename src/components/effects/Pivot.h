#pragma once

#include "framework/ui/containers/Group.h"

namespace brisko {

/// The frame that has the origin at its centre.
constexpr Box aboutOrigin(QSizeF size) {
    return {-size.width() / 2, -size.height() / 2, size.width(), size.height()};
}

/// A picture about its group's origin, so that the group turns and grows about the picture's centre. Without a size
/// the picture keeps its own. Taps go through it.
Ref<Group> pivoted(const QString& picture, QSizeF size = {});

} // namespace brisko
