/*
 * Paints a tutorial step's dimming and outlines on the surface it is given, and does nothing when
 * that surface is null.
 */
#include "view/guide/GuideLayoutHelper.h"

#include <algorithm>

namespace brisko {
namespace {

Graphics& beginDimming(Graphics& surface, Rgb color, int percent) {
    return surface.lineStyle().beginFill(color, std::clamp(percent / 100.0, 0.0, 1.0));
}

} // namespace

void GuideLayoutHelper::drawHoleyMask(Graphics* surface, Rgb color, int alpha, QSizeF size, const QRectF& hole) {
    // A null surface ends up here too, and `drawFullyMask` checks it again before it paints.
    if (!surface || hole.isEmpty())
        return drawFullyMask(surface, color, alpha, size);
    // Four bands surround the hole without overlapping. With a size of 640x960 and a hole at
    // 100,200 of 300x50, they are 640x200 on top, 640x710 from y 250, 100x50 on the left and
    // 240x50 from x 400.
    beginDimming(*surface, color, alpha)
        .drawRect(0, 0, size.width(), hole.top())
        .drawRect(0, hole.bottom(), size.width(), size.height() - hole.bottom())
        .drawRect(0, hole.top(), hole.left(), hole.height())
        .drawRect(hole.right(), hole.top(), size.width() - hole.right(), hole.height())
        .endFill();
}

void GuideLayoutHelper::drawFullyMask(Graphics* surface, Rgb color, int alpha, QSizeF size) {
    if (surface)
        beginDimming(*surface, color, alpha).drawRect(0, 0, size.width(), size.height()).endFill();
}

void GuideLayoutHelper::drawBorder(Graphics* surface, Rgb color, int thickness, const QRectF& area) {
    if (surface && thickness > 0 && !area.isEmpty())
        surface->lineStyle(thickness, color).drawRect(area.x(), area.y(), area.width(), area.height());
}

} // namespace brisko
