/*
 * Speeds up painting a large, partly empty picture that is turned or scaled by clipping away the
 * places where it has no pixels. The constructor lists the tiles that hold something and decides
 * whether clipping is worth it. paint() then has reach() map those tiles to device pixels and mark
 * the squares they touch, and draws the picture through the resulting region. The tiles describe
 * the picture given to the constructor, so paint() must get one with the same filled areas.
 */
#include "platform/display/FilledTiles.h"

#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>

namespace brisko {
namespace {

/// In the picture's pixels.
constexpr int TILE = 32;
/// In device pixels: the clip is made of squares this large, which keeps it quick to build.
constexpr int CELL = 16;
/// Smaller pictures gain less than the clip costs.
constexpr int LEAST_AREA = 256 * 256;
/// Clipping pays when at least this share of the squares is empty.
constexpr double LEAST_EMPTY_SHARE = 0.2;

// The tile must lie inside the picture, whose pixels must take 32 bits each, as rows are read
// without further checks.
bool holdsAnything(const QImage& picture, const QRect& tile) {
    for (int y = tile.top(); y <= tile.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        if (std::any_of(row + tile.left(), row + tile.right() + 1, [](QRgb pixel) { return qAlpha(pixel) != 0; }))
            return true;
    }
    return false;
}

} // namespace

FilledTiles::FilledTiles(const QImage& picture) {
    if (!picture.hasAlphaChannel() || picture.width() * picture.height() < LEAST_AREA)
        return;
    int tiles = 0;
    for (int y = 0; y < picture.height(); y += TILE)
        for (int x = 0; x < picture.width(); x += TILE, ++tiles)
            if (const QRect tile = QRect(x, y, TILE, TILE) & picture.rect(); holdsAnything(picture, tile))
                filled_.push_back(tile);
    // A picture of 256 by 256 has 64 tiles, so at least 13 of them must be empty.
    worth_ = double(tiles - std::ssize(filled_)) >= LEAST_EMPTY_SHARE * tiles;
}

void FilledTiles::paint(QPainter& painter, QPointF corner, const QImage& picture) const {
    const QTransform device = painter.deviceTransform();
    if (!worth_ || device.type() <= QTransform::TxTranslate)
        return painter.drawImage(corner, picture);
    const QTransform world = painter.transform();
    const QTransform placed = QTransform::fromTranslate(corner.x(), corner.y()) * device;
    painter.save();
    // Cancels the whole device transform, so that the clip below can be given in device pixels.
    painter.setTransform(device.inverted() * world);
    QRect area = placed.mapRect(QRectF(picture.rect())).toAlignedRect().adjusted(-1, -1, 1, 1);
    // Has to follow the change of transform, because clipBoundingRect() answers in the painter's
    // current coordinates.
    if (painter.hasClipping())
        area &= painter.clipBoundingRect().toAlignedRect();
    painter.setClipRegion(reach(placed, area), Qt::IntersectClip);
    painter.setTransform(world);
    painter.drawImage(corner, picture);
    painter.restore();
}

QRegion FilledTiles::reach(const QTransform& device, const QRect& area) const {
    // Rounded up, so an area 40 wide gets 3 columns and its last pixels are covered.
    const QSize grid((area.width() + CELL - 1) / CELL, (area.height() + CELL - 1) / CELL);
    if (grid.isEmpty())
        return {};
    std::vector<bool> marked(std::size_t(grid.width()) * grid.height());
    for (const QRect& tile : filled_) {
        // A smoothed lookup reaches half a pixel beyond the tile, and the painter rounds to whole device pixels.
        const QRectF landing = device.mapRect(QRectF(tile).adjusted(-1, -1, 1, 1)).adjusted(-1, -1, 1, 1);
        // Rounding down, not towards zero, keeps places left of the area negative until the grid
        // cuts them off. With the area at 100, a landing from 90 to 140 spans columns -1 to 2, cut
        // to 0 to 2. One wholly outside gives an empty rectangle, and the loop below does not run.
        const QRect cells = QRect(QPoint(int(std::floor((landing.left() - area.left()) / CELL)),
                                         int(std::floor((landing.top() - area.top()) / CELL))),
                                  QPoint(int(std::floor((landing.right() - area.left()) / CELL)),
                                         int(std::floor((landing.bottom() - area.top()) / CELL)))) &
                            QRect(QPoint(), grid);
        for (int row = cells.top(); row <= cells.bottom(); ++row)
            std::fill_n(marked.begin() + row * grid.width() + cells.left(), cells.width(), true);
    }

    // setRects() needs rectangles sorted by row and then by column, of equal height within a row,
    // neither overlapping nor touching sideways. Joining each run of marked squares into one band
    // ensures that: columns 1, 2 and 4 give two bands.
    std::vector<QRect> bands;
    for (int row = 0; row < grid.height(); ++row) {
        const auto line = marked.begin() + row * grid.width();
        for (int column = 0; column < grid.width();) {
            const int start = int(std::find(line + column, line + grid.width(), true) - line);
            const int end = int(std::find(line + start, line + grid.width(), false) - line);
            if (start < end)
                bands.emplace_back(area.left() + start * CELL, area.top() + row * CELL, (end - start) * CELL, CELL);
            column = end;
        }
    }
    QRegion region;
    region.setRects(bands.data(), int(bands.size()));
    // Squares in the last row and column can stick out of the area, so the region is cut back to
    // it.
    return region & area;
}

} // namespace brisko
