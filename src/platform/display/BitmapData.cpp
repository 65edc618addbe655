#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace brisko {
namespace {

bool isAllowed(QSize size) {
    return !size.isEmpty() && size.width() <= BitmapData::MAX_SIDE && size.height() <= BitmapData::MAX_SIDE;
}

/// Naming the format keeps foreign bytes away from whatever other decoders are installed.
const char* formatOf(const QByteArray& bytes) {
    if (bytes.startsWith("\x89PNG"))
        return "png";
    // The JPEG decoder pads a file that was cut short with grey, so an end marker must follow the last scan.
    const bool isWholeJpeg =
        bytes.startsWith("\xFF\xD8") && bytes.lastIndexOf("\xFF\xD9") > bytes.lastIndexOf("\xFF\xDA");
    return isWholeJpeg ? "jpeg" : nullptr;
}

} // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill) : image_(std::make_unique<QImage>()) {
    if (!isAllowed({width, height}))
        return;
    *image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    image_->fill(qPremultiply(fill));
}

BitmapData::BitmapData(const QImage& image)
    : image_(std::make_unique<QImage>(
          image.convertedTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32))) {}

BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(const QByteArray& bytes) {
    const char* format = formatOf(bytes);
    if (!format)
        return nullptr;
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QImage image = isAllowed(reader.size()) ? reader.read() : QImage();
    return image.isNull() ? nullptr : make<BitmapData>(image);
}

int BitmapData::width() const {
    return image_->width();
}

int BitmapData::height() const {
    return image_->height();
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    return image_->valid(x, y) ? image_->pixelColor(x, y).rgba() : 0;
}

QRect BitmapData::opaqueBounds() const {
    if (opaqueBounds_)
        return *opaqueBounds_;
    QRect bounds;
    for (int y = 0; y < height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_->constScanLine(y));
        int left = 0;
        int right = width();
        while (left < right && qAlpha(row[left]) == 0)
            ++left;
        while (left < right && qAlpha(row[right - 1]) == 0)
            --right;
        if (left < right)
            bounds |= QRect(left, y, right - left, 1);
    }
    return opaqueBounds_.emplace(bounds);
}

template <class Paint>
void BitmapData::change(const QTransform& transform, const std::optional<QRectF>& clip, Paint paint) {
    if (image_->isNull())
        return;
    {
        QPainter painter(image_.get());
        if (clip)
            painter.setClipRect(*clip);
        painter.setTransform(transform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(painter);
    }
    tellViewers();
}

void BitmapData::draw(const DisplayObject& source, const QTransform& transform, const std::optional<QRectF>& clip) {
    change(transform, clip, [&](QPainter& painter) { Renderer(painter, rect()).paintInside(source); });
}

void BitmapData::draw(const BitmapData& source, const QTransform& transform, const std::optional<QRectF>& clip) {
    change(transform, clip, [image = source.image()](QPainter& painter) { painter.drawImage(0, 0, image); });
}

void BitmapData::dispose() {
    *image_ = {};
    tellViewers();
}

void BitmapData::tellViewers() {
    opaqueBounds_.reset();
    for (Bitmap* viewer : viewers_)
        viewer->invalidate();
}

} // namespace brisko
