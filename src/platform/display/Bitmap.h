#pragma once

#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObject.h"

namespace brisko {

/// Shows a picture, always smoothed. Its whole rectangle takes taps.
class Bitmap : public DisplayObject {
public:
    explicit Bitmap(BitmapData* data = nullptr);
    ~Bitmap() override;

    BitmapData* bitmapData() const { return data_; }
    void setBitmapData(BitmapData* data);

    /// With a grid, setWidth() and setHeight() stretch only the grid's rectangle and the edges beside it; the corners
    /// keep their size.
    const std::optional<QRect>& scale9Grid() const { return grid_; }
    void setScale9Grid(const std::optional<QRect>& grid);

    /// A rectangle of its own coordinates in which it hides all that lies behind it; may be empty.
    QRectF solidRect() const;

    void setWidth(double width) override;
    void setHeight(double height) override;

protected:
    QRectF contentBounds() const override;
    void paintContent(QPainter& painter) const override;

private:
    friend class BitmapData;

    void stretch(std::optional<int>& side, double length);
    QSize unscaledSize() const;
    QImage unscaled() const;
    QImage scaledTo(QSize pixels) const;
    void paintUpright(QPainter& painter, const QRectF& target) const;
    void paintTurned(QPainter& painter) const;

    Ref<BitmapData> data_;
    std::optional<QRect> grid_;
    std::optional<int> slicedWidth_;
    std::optional<int> slicedHeight_;
    /// In device pixels. While it changes from pass to pass, a scaled copy is not worth keeping.
    mutable QSize paintedSize_;
    mutable unsigned resizedInPass_ = 0;
};

} // namespace brisko
