/*
 * Gives a display object a vector drawing by overriding its content hooks; the shape owns the
 * drawing, which exists only once graphics() has been called.
 */
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace brisko {

/// A vector drawing.
class Shape : public DisplayObject {
public:
    Shape() = default;

    Graphics& graphics();

protected:
    using DisplayObject::DisplayObject;

    QRectF contentBounds() const override;
    bool contentContains(QPointF point) const override;
    void paintContent(QPainter& painter) const override;

private:
    std::unique_ptr<Graphics> graphics_; // most sprites never draw
};

} // namespace brisko
