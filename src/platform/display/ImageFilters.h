#pragma once

#include "platform/display/Filter.h"

class QImage;

namespace brisko {

/// How far the filters paint beyond what they are applied to.
double reachOf(const Filters& filters);

/// `image` is premultiplied ARGB, has room for the filters' reach, and holds `scale` pixels for each logical one.
void applyFilters(QImage& image, const Filters& filters, double scale);
void applyColorTransform(QImage& image, const ColorTransform& transform);

} // namespace brisko
