/*
 * Cuts the source into three by three slices and draws each into its place in the new size.
 * Corners keep their size, edges stretch along one axis and the middle along both, as long as the
 * borders fit.
 */
#include "platform/display/NineSlice.h"

#include <QPainter>
#include <array>

namespace brisko {
namespace {

/// The four edges of the three slices along one axis. Borders that do not fit shrink in proportion.
std::array<int, 4> edges(int before, int after, int length) {
    if (before + after <= length)
        return {0, before, length - after, length};
    // Borders of 30 and 10 in a length of 20 meet at 20 × 30 / 40 = 15, which leaves the middle
    // empty.
    const int meeting = length * before / (before + after);
    return {0, meeting, meeting, length};
}

QRect slice(const std::array<int, 4>& xs, const std::array<int, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

QImage nineSliced(const QImage& source, const QRect& wantedGrid, QSize size) {
    if (size == source.size())
        return source;
    // Cutting the grid to the source keeps the borders from being negative; a grid wholly outside
    // gives way to stretching the entire picture.
    const QRect grid = wantedGrid.intersects(source.rect()) ? wantedGrid & source.rect() : source.rect();
    const int right = source.width() - grid.x() - grid.width();
    const int bottom = source.height() - grid.y() - grid.height();
    const auto fromX = edges(grid.x(), right, source.width());
    const auto fromY = edges(grid.y(), bottom, source.height());
    const auto toX = edges(grid.x(), right, size.width());
    const auto toY = edges(grid.y(), bottom, size.height());

    QImage result(size, source.format());
    result.fill(0);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = slice(fromX, fromY, column, row);
            const QRect to = slice(toX, toY, column, row);
            // A grid that touches the source's edge has borders of no width, and shrunken borders
            // have no middle.
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to, source, from);
        }
    }
    return result;
}

} // namespace brisko
