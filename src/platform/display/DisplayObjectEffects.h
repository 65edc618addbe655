#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/FilledTiles.h"

#include <QImage>

namespace brisko {

/// What makes a subtree be painted through a picture of its own, and that picture.
struct DisplayObject::Effects {
    Filters filters;
    ColorTransform colorTransform;
    bool cacheAsBitmap = false;

    QImage picture; // null when out of date
    QPointF pictureOrigin;
    double pictureScale = 0;
    /// Found when the picture is first painted turned or scaled.
    std::optional<FilledTiles> pictureTiles;

    bool needPicture() const { return cacheAsBitmap || !filters.empty() || colorTransform != ColorTransform{}; }
};

} // namespace brisko
