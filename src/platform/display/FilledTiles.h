#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>
#include <vector>

class QImage;
class QPainter;
class QTransform;

namespace brisko {

/// The squares of a picture that hold anything visible. A glow turned or scaled on the way to the screen costs a
/// smoothed lookup for every pixel it covers; clipped to where its filled squares land, it costs that only where it
/// shows.
class FilledTiles {
public:
    explicit FilledTiles(const QImage& picture);

    /// Draws the picture that these are the tiles of with its corner at `corner`, through the painter's transform, as
    /// drawImage() would, give or take the rounding of the smoothed lookup where the clip splits a row. A pixel that is
    /// left out would get a lookup of nothing but transparent pixels.
    void paint(QPainter& painter, QPointF corner, const QImage& picture) const;

private:
    /// The device pixels that the picture, painted through `device`, can change within `area`.
    QRegion reach(const QTransform& device, const QRect& area) const;

    std::vector<QRect> filled_;
    bool worth_ = false;
};

} // namespace brisko
