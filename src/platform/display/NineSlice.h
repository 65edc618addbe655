#pragma once

#include <QImage>

namespace brisko {

/// `source` brought to `size` by stretching `grid` and the edges beside it: one picture, so that no seams show when the
/// window scales it.
QImage nineSliced(const QImage& source, const QRect& grid, QSize size);

} // namespace brisko
