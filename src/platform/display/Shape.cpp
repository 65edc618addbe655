/*
 * Makes the drawing on the first call of graphics() and passes bounds, hit tests and painting on
 * to it; until then the shape has empty bounds, takes no hits and paints nothing.
 */
#include "platform/display/Shape.h"

namespace brisko {

Graphics& Shape::graphics() {
    if (!graphics_)
        graphics_ = std::make_unique<Graphics>(Callback<>{this, &Shape::invalidate});
    return *graphics_;
}

QRectF Shape::contentBounds() const {
    return graphics_ ? graphics_->bounds() : QRectF();
}

bool Shape::contentContains(QPointF point) const {
    return graphics_ && graphics_->contains(point);
}

void Shape::paintContent(QPainter& painter) const {
    if (graphics_)
        graphics_->paint(painter);
}

} // namespace brisko
