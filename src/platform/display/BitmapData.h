#pragma once

#include "platform/core/Object.h"

#include <QByteArray>
#include <QRect>
#include <QTransform>
#include <memory>
#include <optional>
#include <unordered_set>

class QImage;

namespace brisko {

class Bitmap;
class DisplayObject;

/// Pixels, shared by every Bitmap that shows them.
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

    int width() const;
    int height() const;
    QRect rect() const { return {0, 0, width(), height()}; }
    /// 0xAARRGGBB; 0 outside the picture.
    std::uint32_t pixel(int x, int y) const;
    /// The smallest rectangle that holds every pixel whose alpha is not zero.
    QRect opaqueBounds() const;
    const QImage& image() const { return *image_; }

    /// Paints `source` over the pixels, leaving out the source's own place, visibility, opacity and filters.
    void draw(const DisplayObject& source, const QTransform& transform = {}, const std::optional<QRectF>& clip = {});
    void draw(const BitmapData& source, const QTransform& transform = {}, const std::optional<QRectF>& clip = {});
    /// Gives up the pixels; what showed them shows nothing.
    void dispose();

private:
    friend class Bitmap;

    template <class Paint>
    void change(const QTransform& transform, const std::optional<QRectF>& clip, Paint paint);
    void tellViewers();

    std::unique_ptr<QImage> image_;
    std::unordered_set<Bitmap*> viewers_;
    mutable std::optional<QRect> opaqueBounds_;
};

} // namespace brisko
