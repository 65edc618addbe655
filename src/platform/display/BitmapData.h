#pragma once

#include "platform/core/Object.h"
#include "platform/display/FilledTiles.h"

#include <QByteArray>
#include <QRect>
#include <QTransform>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_set>

class QImage;

namespace brisko {

class Bitmap;
class DisplayObject;

/// Pixels, shared by every Bitmap that shows them. One that comes from a file leaves them to the PictureCache, until
/// it is drawn on.
class BitmapData : public Object {
public:
    /// Longer sides are refused.
    static constexpr int MAX_SIDE = 4096;

    /// Filled with a 0xAARRGGBB colour. A size that is empty or too large gives a picture without pixels.
    BitmapData(int width, int height, std::uint32_t fill = 0);
    explicit BitmapData(const QImage& image);
    ~BitmapData() override;

    /// Null unless the bytes are a PNG or JPEG picture of an allowed size.
    static Ref<BitmapData> decode(const QByteArray& bytes);
    /// What a picture file tells before its pixels are decoded.
    struct FileFacts {
        QSize size;
        quint64 hash;
    };
    /// Nothing unless the bytes begin as a PNG or JPEG picture of an allowed size.
    static std::optional<FileFacts> lookAt(const QByteArray& bytes);

    /// For the bundle's own pictures: looks only at the size now, and calls `readFile` again when it needs the pixels.
    static Ref<BitmapData> decodeLater(const std::function<QByteArray()>& readFile);
    /// The same for a file that was looked at already, which it reads only for the pixels.
    static Ref<BitmapData> decodeLater(const std::function<QByteArray()>& readFile, FileFacts facts);

    int width() const { return size_.width(); }
    int height() const { return size_.height(); }
    QRect rect() const { return {0, 0, width(), height()}; }
    /// 0xAARRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// The smallest rectangle that holds every pixel whose alpha is not zero.
    QRect opaqueBounds() const;
    /// The width of the frame inside which every pixel is opaque: 0 for a background, more for a panel's round corners.
    int clearMargin() const;
    const FilledTiles& filledTiles() const;
    QImage image() const;
    /// Changes when the pixels do.
    quint64 identity() const;

    /// Paints `source` over the pixels, leaving out the source's own place, visibility, opacity and filters.
    void draw(const DisplayObject& source, const QTransform& transform = {}, const std::optional<QRectF>& clip = {});
    void draw(const BitmapData& source, const QTransform& transform = {}, const std::optional<QRectF>& clip = {});
    /// Gives up the pixels; what showed them shows nothing.
    void dispose();

private:
    friend class Bitmap;

    template <class Paint>
    void change(const QTransform& transform, const std::optional<QRectF>& clip, Paint paint);
    void setImage(const QImage& image);

    std::unique_ptr<QImage> image_; // holds no pixels while there is a file
    std::function<QByteArray()> readFile_;
    quint64 fileHash_ = 0;
    QSize size_;
    std::unordered_set<Bitmap*> viewers_;
    mutable std::optional<QRect> opaqueBounds_;
    mutable std::optional<int> clearMargin_;
    mutable std::optional<FilledTiles> filledTiles_;
};

} // namespace brisko
