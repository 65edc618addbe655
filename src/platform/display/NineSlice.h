#pragma once

#include <QImage>

namespace brisko {

/// `source` brought to `size` by stretching `grid` and the edges beside it. Recent results are kept, so the rows of a
/// list share one picture, and no seams show when the window scales it.
QImage nineSliced(const QImage& source, const QRect& grid, QSize size);

} // namespace brisko
