/*
 * Draws glyphs and their rim into an image and keeps it in a cache for later frames. A glow filter
 * is turned once into a colour and a rim width; from then on paint() chooses a scale, asks the
 * cache for the picture and has draw() make it. The scale and the cache key are shared state that
 * must be set before draw() runs, and a change of glyphs goes unseen until discard() is called.
 */
#include "platform/text/OutlinedPicture.h"

#include "platform/display/BitmapData.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

constexpr double MIN_STRENGTH = 4;
constexpr double MAX_BLUR = 4;
// A blur of 4, the largest let through, gives a rim 3 units wide.
constexpr double WIDTH_PER_BLUR = 0.75;
/// Text that is blown up beyond this is stretched instead of drawn afresh.
constexpr double MAX_SCALE = 6;
/// Stamps deeper than this inside the rim add nothing that the outer ones do not cover.
constexpr double STAMPED_DEPTH = 2.5;

// SourceIn keeps the picture's alpha and replaces its colour. The fill is opaque because draw()
// applies the colour's own alpha once, to the finished rim; translucent stamps would add up where
// they overlap.
QImage silhouetteOf(QImage picture, const QColor& color) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), QColor::fromRgb(color.rgb()));
    painter.end();
    return picture;
}

/// Stamps the shape all round a circle. Stamps that are partly outside it are fainter, which
/// smooths the edge.
QImage grown(const QImage& shape, double radius) {
    QImage result = shape;
    QPainter painter(&result);
    const int reach = int(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With radius 3, the offset (3, 0) has depth 1 and full opacity, (3, 1) has about 0.84
            // and opacity 0.70, and (1, 1) has about 2.59 and is skipped.
            const double depth = radius + 1 - std::hypot(x, y);
            if (depth <= 0 || depth > STAMPED_DEPTH)
                continue;
            painter.setOpacity(std::min(1.0, depth * depth));
            painter.drawImage(x, y, shape);
        }
    }
    painter.end();
    return result;
}

} // namespace

std::unique_ptr<OutlinedPicture> OutlinedPicture::standingFor(const Filter& filter) {
    const auto* glow = std::get_if<GlowFilter>(&filter);
    if (!glow || glow->inner || glow->strength < MIN_STRENGTH || glow->blurX != glow->blurY || glow->blurX > MAX_BLUR)
        return nullptr;
    QColor color = QColor::fromRgb(glow->color);
    color.setAlphaF(float(std::clamp(glow->alpha, 0.0, 1.0)));
    return std::make_unique<OutlinedPicture>(color, std::max(0.0, glow->blurX) * WIDTH_PER_BLUR);
}

void OutlinedPicture::paint(QPainter& painter, const QRectF& area, const PaintGlyphs& paintGlyphs) {
    const QTransform device = painter.deviceTransform();
    // The longer of the two transformed axes counts, so the measure holds under rotation, and a
    // picture stretched unevenly has enough pixels for its larger direction.
    const double shownScale = std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    const double scale =
        std::min({shownScale, MAX_SCALE, BitmapData::MAX_SIDE / std::max(area.width(), area.height())});
    const QRect pixels = QTransform::fromScale(scale, scale).mapRect(area).toAlignedRect();
    if (pixels.isEmpty())
        return;
    // Two scales can round to the same pixel size, and the key holds no scale, so the scale is
    // compared too. The old picture must go before the key changes, or it could no longer be
    // found.
    if (key_.size != pixels.size() || !qFuzzyCompare(scale, scale_)) {
        discard();
        key_.size = pixels.size();
        scale_ = scale;
    }
    const QImage picture = PictureCache::get(key_, [&] { return draw(paintGlyphs, pixels); });

    painter.save();
    painter.scale(1 / scale, 1 / scale);
    const bool pixelForPixel = qFuzzyCompare(device.m11(), scale) && qFuzzyCompare(device.m22(), scale);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !pixelForPixel);
    painter.drawImage(pixels.topLeft(), picture);
    painter.restore();
}

void OutlinedPicture::discard() {
    PictureCache::remove(key_);
}

QImage OutlinedPicture::draw(const PaintGlyphs& paintGlyphs, const QRect& pixels) const {
    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.translate(-pixels.topLeft());
    painter.scale(scale_, scale_);
    paintGlyphs(painter);

    // The silhouette needs pixels of its own, as the glyphs in the picture are still wanted on top
    // of the rim.
    const QImage rim = grown(silhouetteOf(picture.copy(), color_), width_ * scale_);
    painter.resetTransform();
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setOpacity(color_.alphaF());
    painter.drawImage(0, 0, rim);
    painter.end();
    return picture;
}

} // namespace brisko
