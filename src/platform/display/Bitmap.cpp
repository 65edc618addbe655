#include "platform/display/Bitmap.h"

#include "platform/display/NineSlice.h"

#include <QPainter>
#include <algorithm>

namespace brisko {

Bitmap::Bitmap(BitmapData* data) {
    setBitmapData(data);
}

Bitmap::~Bitmap() {
    if (data_)
        data_->viewers_.erase(this);
}

void Bitmap::setBitmapData(BitmapData* data) {
    if (data == data_)
        return;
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

void Bitmap::stretch(std::optional<int>& side, double length) {
    if (!std::isfinite(length))
        return;
    const int pixels = qRound(std::clamp<double>(length, 0, BitmapData::MAX_SIDE));
    if (std::exchange(side, pixels) != pixels)
        invalidate();
}

QRectF Bitmap::contentBounds() const {
    if (!data_ || data_->rect().isEmpty())
        return {};
    if (!grid_)
        return data_->rect();
    return QRectF(0, 0, slicedWidth_.value_or(data_->width()), slicedHeight_.value_or(data_->height()));
}

void Bitmap::paintContent(QPainter& painter) const {
    const QSize size = contentBounds().size().toSize();
    if (size.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing, painter.transform().isRotating());
    painter.drawImage(0, 0, grid_ ? nineSliced(data_->image(), *grid_, size) : data_->image());
}

} // namespace brisko
