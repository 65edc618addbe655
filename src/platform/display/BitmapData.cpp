/*
 * Holds pixels in one of two ways: as a QImage of its own, or as a callback that reads a file,
 * whose hash and size are the key by which PictureCache supplies the pixels. lookAt() checks a
 * file's format and size, and image() is where its pixels get decoded. Whatever replaces or paints
 * the pixels goes through setImage(), which drops the file, clears the cached measurements and
 * invalidates the viewers, so a picture that was drawn on keeps its own pixels from then on.
 */
#include "platform/display/BitmapData.h"

#include "platform/display/Bitmap.h"
#include "platform/display/PictureCache.h"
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
    // lastIndexOf() gives -1 for an absent marker, so a file with neither compares -1 > -1 and is
    // refused. So is one whose last scan starts at byte 600 when its only end marker is at 200.
    return isWholeJpeg ? "jpeg" : nullptr;
}

/// Gives what `use` makes of a reader of the file, or nothing if it is no picture.
template <class Use>
auto withReader(const QByteArray& file, Use use) {
    QBuffer buffer;
    buffer.setData(file);
    const char* format = formatOf(file);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    // A format that was not recognised gives a default value, which callers take as failure: an
    // invalid QSize in lookAt(), a null QImage in image().
    return format ? use(reader) : decltype(use(reader))();
}

// Widens the margin to the distance from the nearest edge of each pixel that is not fully opaque,
// skipping those already inside it. In a 10 by 10 picture a clear pixel at (1, 0) gives min(2, 1,
// 9, 10) = 1, and one at (5, 5) gives 5.
int clearMarginOf(const QImage& image) {
    int margin = 0;
    for (int y = 0; image.hasAlphaChannel() && y < image.height() - margin; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = margin; y >= margin && x < image.width() - margin; ++x)
            if (qAlpha(row[x]) < 0xFF)
                margin = std::max(margin, std::min({x + 1, y + 1, image.width() - x, image.height() - y}));
    }
    return margin;
}

// Both formats take 32 bits a pixel, which the scans that read rows as QRgb depend on.
QImage forPainting(QImage image) {
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return image;
}

} // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill) : BitmapData(QImage()) {
    if (!isAllowed({width, height}))
        return;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    // The image stores premultiplied colours, so 0x80FF0000 has to go in as 0x80800000.
    image.fill(qPremultiply(fill));
    setImage(image);
}

BitmapData::BitmapData(const QImage& image) : image_(std::make_unique<QImage>()) {
    setImage(forPainting(image));
}

BitmapData::~BitmapData() = default;

Ref<BitmapData> BitmapData::decode(const QByteArray& bytes) {
    const Ref<BitmapData> data = decodeLater([bytes] { return bytes; });
    // Asking for the image decodes it now, so bytes with a good header but unreadable pixels give
    // null as well.
    return data && !data->image().isNull() ? data : nullptr;
}

std::optional<BitmapData::FileFacts> BitmapData::lookAt(const QByteArray& bytes) {
    const QSize size = withReader(bytes, std::mem_fn(&QImageReader::size));
    return isAllowed(size) ? std::optional(FileFacts{size, qHash(bytes)}) : std::nullopt;
}

Ref<BitmapData> BitmapData::decodeLater(const std::function<QByteArray()>& readFile) {
    const std::optional<FileFacts> facts = lookAt(readFile());
    return facts ? decodeLater(readFile, *facts) : nullptr;
}

Ref<BitmapData> BitmapData::decodeLater(const std::function<QByteArray()>& readFile, FileFacts facts) {
    const auto data = make<BitmapData>(QImage());
    // These fields must be set after construction, because the constructor runs setImage(), which
    // clears readFile_, and before image() is called, which uses all three.
    data->readFile_ = readFile;
    data->fileHash_ = facts.hash;
    data->size_ = facts.size;
    // A picture that the cache cannot take is decoded at once and kept here, since setImage() lets
    // go of the file.
    if (!PictureCache::hasRoomFor(facts.size))
        data->setImage(data->image());
    return data;
}

QImage BitmapData::image() const {
    if (!readFile_)
        return *image_;
    return PictureCache::get({fileHash_, size_}, [this] {
        return forPainting(withReader(readFile_(), [](QImageReader& reader) { return reader.read(); }));
    });
}

quint64 BitmapData::identity() const {
    return readFile_ ? fileHash_ : quint64(image_->cacheKey());
}

int BitmapData::clearMargin() const {
    if (!clearMargin_) {
        const QImage pixels = image();
        clearMargin_ = pixels.isNull() ? MAX_SIDE : clearMarginOf(pixels);
    }
    return *clearMargin_;
}

const FilledTiles& BitmapData::filledTiles() const {
    if (!filledTiles_)
        filledTiles_.emplace(image());
    return *filledTiles_;
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    const QImage pixels = image();
    return pixels.valid(x, y) ? pixels.pixelColor(x, y).rgba() : 0;
}

QRect BitmapData::opaqueBounds() const {
    if (opaqueBounds_)
        return *opaqueBounds_;
    const QImage pixels = image();
    QRect bounds;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int left = 0;
        int right = pixels.width();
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
    // Moves the pixels out of the cache's care before they are painted on, and clears measurements
    // that would no longer fit. The painter detaches image_ from any copy that shares its data, so
    // such copies keep the old pixels.
    setImage(image());
    if (image_->isNull())
        return;
    {
        QPainter painter(image_.get());
        // Set before the transform, so the clip is in this picture's pixels and not in the
        // source's coordinates.
        if (clip)
            painter.setClipRect(*clip);
        painter.setTransform(transform);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        paint(painter);
    }
}

void BitmapData::draw(const DisplayObject& source, const QTransform& transform, const std::optional<QRectF>& clip) {
    change(transform, clip, [&](QPainter& painter) { Renderer(painter, rect()).paintInside(source); });
}

void BitmapData::draw(const BitmapData& source, const QTransform& transform, const std::optional<QRectF>& clip) {
    // The source's pixels are captured before change() begins, so a picture can be drawn onto
    // itself: the painter writes to a detached copy.
    change(transform, clip, [image = source.image()](QPainter& painter) { painter.drawImage(0, 0, image); });
}

void BitmapData::dispose() {
    setImage({});
}

void BitmapData::setImage(const QImage& image) {
    *image_ = image;
    readFile_ = nullptr;
    size_ = image.size();
    opaqueBounds_.reset();
    clearMargin_.reset();
    filledTiles_.reset();
    // The set holds plain pointers, so a Bitmap must be out of it before it is destroyed.
    for (Bitmap* viewer : viewers_)
        viewer->invalidate();
}

} // namespace brisko
