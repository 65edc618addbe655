#include "platform/display/NineSlice.h"

#include "platform/core/Singleton.h"

#include <QCache>
#include <QPainter>
#include <array>

namespace brisko {
namespace {

constexpr qsizetype CACHE_BYTES = 12 << 20;

struct Key {
    qint64 source;
    QRect grid;
    QSize size;

    bool operator==(const Key&) const = default;
};

size_t qHash(const Key& key, size_t seed) {
    return qHashMulti(seed, key.source, key.size.width(), key.size.height());
}

struct Cache : QCache<Key, QImage> {
    Cache() : QCache(CACHE_BYTES) {}
};

/// The four edges of the three slices along one axis. Borders that do not fit shrink in proportion.
std::array<int, 4> edges(int before, int after, int length) {
    if (before + after <= length)
        return {0, before, length - after, length};
    const int meeting = length * before / (before + after);
    return {0, meeting, meeting, length};
}

QRect slice(const std::array<int, 4>& xs, const std::array<int, 4>& ys, int column, int row) {
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

QImage compose(const QImage& source, const QRect& grid, QSize size) {
    const int right = source.width() - grid.x() - grid.width();
    const int bottom = source.height() - grid.y() - grid.height();
    const auto fromX = edges(grid.x(), right, source.width());
    const auto fromY = edges(grid.y(), bottom, source.height());
    const auto toX = edges(grid.x(), right, size.width());
    const auto toY = edges(grid.y(), bottom, size.height());

    QImage result(size, QImage::Format_ARGB32_Premultiplied);
    result.fill(0);
    QPainter painter(&result);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QRect from = slice(fromX, fromY, column, row);
            const QRect to = slice(toX, toY, column, row);
            if (!from.isEmpty() && !to.isEmpty())
                painter.drawImage(to, source, from);
        }
    }
    return result;
}

} // namespace

QImage nineSliced(const QImage& source, const QRect& grid, QSize size) {
    if (size == source.size())
        return source;
    const Key key{source.cacheKey(), grid, size};
    if (const QImage* known = immortal<Cache>().object(key))
        return *known;
    const QRect inside = grid & source.rect();
    const QImage result = compose(source, inside.isEmpty() ? source.rect() : inside, size);
    immortal<Cache>().insert(key, new QImage(result), result.sizeInBytes());
    return result;
}

} // namespace brisko
