#pragma once

#include "platform/display/Filter.h"
#include "platform/display/PictureCache.h"

#include <QImage>

#include <functional>
#include <memory>

namespace brisko {

/// Glyphs with a hard rim around them, kept at the resolution they were last shown at. This is what a strong, tight
/// glow looks like, and unlike a blur it stays sharp and even at any scale.
class OutlinedPicture {
public:
    using PaintGlyphs = std::function<void(QPainter&)>;

    /// Null unless the filter is such a glow.
    static std::unique_ptr<OutlinedPicture> standingFor(const Filter& filter);

    OutlinedPicture(const QColor& color, double width) : color_(color), width_(width) {}
    ~OutlinedPicture() { discard(); }

    /// How far the rim reaches beyond the glyphs.
    double reach() const { return width_ + 1; }
    /// Call when the glyphs change.
    void discard();
    /// `area` holds the glyphs and their rim.
    void paint(QPainter& painter, const QRectF& area, const PaintGlyphs& paintGlyphs);

private:
    QImage draw(const PaintGlyphs& paintGlyphs, const QRect& pixels) const;

    QColor color_;
    double width_;
    PictureCache::Key key_{quintptr(this), {}};
    double scale_ = 0;
};

} // namespace brisko
