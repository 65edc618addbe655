/*
 * Draws a BitmapData, stretched by nine-slicing when a grid is set. Setters record the source and
 * size and invalidate; painting then picks a route by the device transform: a scaled copy on whole
 * pixels, clipped tiles, or a plain draw. Sliced and scaled pictures come from PictureCache, keyed
 * by all that shapes them.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/NineSlice.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Renderer.h"

#include <QPainter>
#include <QtMath>
#include <algorithm>

namespace brisko {

Bitmap::Bitmap(BitmapData* data) {
    setBitmapData(data);
}

Bitmap::~Bitmap() {
    // The data must not keep a pointer to a destroyed viewer.
    if (data_)
        data_->viewers_.erase(this);
}

void Bitmap::setBitmapData(BitmapData* data) {
    if (data == data_)
        return;
    // Has to happen before `data_` changes, while the old data can still be reached.
    if (data_)
        data_->viewers_.erase(this);
    data_ = data;
    if (data_)
        data_->viewers_.insert(this);
    invalidate();
}

void Bitmap::setScale9Grid(const std::optional<QRect>& grid) {
    if (std::exchange(grid_, grid) != grid)
        invalidate();
}

void Bitmap::setWidth(double width) {
    if (grid_)
        stretch(slicedWidth_, width);
    else
        DisplayObject::setWidth(width);
}

void Bitmap::setHeight(double height) {
    if (grid_)
        stretch(slicedHeight_, height);
    else
        DisplayObject::setHeight(height);
}

// Rounds to whole pixels within 0 to MAX_SIDE: 12.6 becomes 13 and -5 becomes 0. NaN and
// infinities change nothing.
void Bitmap::stretch(std::optional<int>& side, double length) {
    if (!std::isfinite(length))
        return;
    const int pixels = qRound(std::clamp<double>(length, 0, BitmapData::MAX_SIDE));
    if (std::exchange(side, pixels) != pixels)
        invalidate();
}

QSize Bitmap::unscaledSize() const {
    if (!data_ || data_->rect().isEmpty())
        return {0, 0};
    if (!grid_)
        return data_->rect().size();
    // A side never set keeps the picture's own length: a 100x40 picture given only width 300 is
    // 300x40.
    return {slicedWidth_.value_or(data_->width()), slicedHeight_.value_or(data_->height())};
}

QImage Bitmap::unscaled() const {
    const QSize size = unscaledSize();
    // Needs `data_`. For a non-empty picture without a grid the sizes are equal, so `grid_` is set
    // wherever it is read below.
    if (size == data_->rect().size())
        return data_->image();
    return PictureCache::get({data_->identity(), size, *grid_},
                             [&] { return nineSliced(data_->image(), *grid_, size); });
}

QImage Bitmap::scaledTo(QSize pixels) const {
    return PictureCache::get({data_->identity(), unscaledSize(), grid_.value_or(QRect()), pixels}, [&] {
        const QImage source = unscaled();
        if (source.isNull())
            return source;
        QImage scaled(pixels, source.format());
        // A new QImage holds undefined pixels, which would show through the clear parts of the
        // source.
        scaled.fill(0);
        QPainter painter(&scaled);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(scaled.rect(), source);
        painter.end();
        return scaled;
    });
}

// Takes the clear margin and a further SMOOTHING units off each side: with margin 10, a 100x80
// picture gives 72x52. The result is empty when nothing remains, or when the grid reaches into the
// rim, since stretching would then widen the margin.
QRectF Bitmap::solidRect() const {
    constexpr int SMOOTHING = 4;
    const int margin = data_ ? data_->clearMargin() : 0;
    if (margin == 0)
        return contentBounds();
    const QMargins rim = QMargins() + margin;
    const QRect core = data_->rect().marginsRemoved(rim);
    const bool stretchesRim = grid_ && !core.contains(*grid_);
    const QRectF solid = contentBounds().marginsRemoved(rim + SMOOTHING);
    return core.isValid() && solid.isValid() && !stretchesRim ? solid : QRectF();
}

QRectF Bitmap::contentBounds() const {
    return {{}, unscaledSize()};
}

void Bitmap::paintContent(QPainter& painter) const {
    if (unscaledSize().isEmpty())
        return;
    const QTransform device = painter.deviceTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, device.isRotating());
    const QRectF target = device.mapRect(contentBounds());
    // Mirrored, turned or oversized pictures fail this test and go to paintTurned(); a pure move
    // is drawn as it is.
    const bool upright = device.type() == QTransform::TxScale && device.m11() > 0 && device.m22() > 0;
    if (upright && std::max(target.width(), target.height()) <= BitmapData::MAX_SIDE)
        paintUpright(painter, target);
    else if (device.type() > QTransform::TxTranslate)
        paintTurned(painter);
    else
        painter.drawImage(0, 0, unscaled());
}

/// Scaling costs many times what copying does, so the picture is put on whole device pixels, where one scaled copy
/// serves wherever it moves. Its size is rounded up, which leaves no gap between neighbours.
void Bitmap::paintUpright(QPainter& painter, const QRectF& target) const {
    constexpr double ROUNDING_ERROR = 1e-3;
    // The tolerance keeps rounding noise from adding a pixel: 100.0004 gives 100, while 100.2
    // gives 101.
    const QSize pixels(qCeil(target.width() - ROUNDING_ERROR), qCeil(target.height() - ROUNDING_ERROR));
    if (pixels.isEmpty())
        return;
    // A size that differs from the last paint marks this pass, and a marked pass draws straight
    // from the source. While the size keeps changing no copies are cached; one is made when a
    // later pass finds the size unchanged.
    if (const QSize before = std::exchange(paintedSize_, pixels); before.isValid() && before != pixels)
        resizedInPass_ = Renderer::pass();
    const bool worthCopying = resizedInPass_ != Renderer::pass() && PictureCache::hasRoomFor(pixels);

    const QTransform world = painter.transform();
    // The device transform is the world transform followed by the painter's others, so this
    // product cancels those others and leaves one unit equal to one device pixel.
    painter.setTransform(painter.deviceTransform().inverted() * world);
    const QPoint corner = target.topLeft().toPoint();
    if (worthCopying)
        painter.drawImage(corner, scaledTo(pixels));
    else
        painter.drawImage(QRect(corner, pixels), unscaled());
    painter.setTransform(world);
}

/// Turned, a glow is clipped to where its filled parts land.
void Bitmap::paintTurned(QPainter& painter) const {
    // The tiles describe the picture at its own size, so they cannot clip a stretched one.
    if (unscaledSize() == data_->rect().size())
        data_->filledTiles().paint(painter, {}, data_->image());
    else
        painter.drawImage(0, 0, unscaled());
}

} // namespace brisko
