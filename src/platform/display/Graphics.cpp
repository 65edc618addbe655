/*
 * Collects drawing calls as a list of figures, each one path with one fill and one line style, and
 * replays the list in order when painted. Style calls go through nextFigure(), which opens a new
 * figure once the current one has something drawn, so earlier shapes keep their look. Shape calls
 * go through path(), which reports the change and hands out the last figure's path. The list must
 * hold at least one figure, since both rely on back().
 */
#include "platform/display/Graphics.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace brisko {
namespace {

QColor colorOf(Rgb rgb, double alpha) {
    QColor color = QColor::fromRgb(rgb);
    color.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return color;
}

} // namespace

struct Graphics::Figure {
    QPainterPath path;
    QBrush fill;
    QPen line = Qt::NoPen;
    /// Upright rectangles look crisper, and meet without seams, when their edges are not smoothed.
    bool smooth = false;

    bool hasLine() const { return line.style() != Qt::NoPen; }
};

Graphics::Graphics(const Callback<>& changed) : figures_(1), changed_(changed) {}
Graphics::~Graphics() = default;

Graphics& Graphics::clear() {
    figures_.assign(1, {});
    changed_();
    return *this;
}

Graphics::Figure& Graphics::nextFigure() {
    // A path with nothing but a moveTo() still counts as empty, so several style calls in a row
    // settle on one figure. The new path starts at the old pen position, so a lineTo() after a
    // change of colour carries on from there.
    if (const Figure& last = figures_.back(); !last.path.isEmpty())
        figures_.push_back({.path = QPainterPath(last.path.currentPosition()), .fill = last.fill, .line = last.line});
    return figures_.back();
}

QPainterPath& Graphics::path() {
    // The callback runs before the caller adds its shape, so bounds read from inside it would be
    // the old ones.
    changed_();
    figures_.back().path.setFillRule(Qt::WindingFill);
    return figures_.back().path;
}

Graphics& Graphics::beginFill(Rgb color, double alpha) {
    nextFigure().fill = colorOf(color, alpha);
    return *this;
}

Graphics& Graphics::endFill() {
    nextFigure().fill = Qt::NoBrush;
    return *this;
}

Graphics& Graphics::lineStyle(double thickness, Rgb color, double alpha) {
    nextFigure().line = thickness < 0 ? QPen(Qt::NoPen)
                                      : QPen(colorOf(color, alpha), std::max(thickness, 1.0), Qt::SolidLine,
                                             Qt::RoundCap, Qt::RoundJoin);
    return *this;
}

Graphics& Graphics::moveTo(double x, double y) {
    path().moveTo(x, y);
    return *this;
}

Graphics& Graphics::lineTo(double x, double y) {
    path().lineTo(x, y);
    figures_.back().smooth = true;
    return *this;
}

Graphics& Graphics::drawRect(double x, double y, double width, double height) {
    // A negative size is turned round: x 10 with width -10 covers 0 to 10.
    path().addRect(QRectF(x, y, width, height).normalized());
    return *this;
}

Graphics& Graphics::drawRoundRect(double x, double y, double width, double height, double diameter) {
    path().addRoundedRect(x, y, width, height, diameter / 2, diameter / 2);
    figures_.back().smooth = true;
    return *this;
}

QRectF Graphics::bounds() const {
    QRectF bounds;
    for (const Figure& figure : figures_) {
        const double half = figure.hasLine() ? figure.line.widthF() / 2 : 0;
        // Without this test a lone moveTo(500, 500) under a line of width 4 would add 498 to 502
        // to the bounds.
        if (!figure.path.isEmpty())
            bounds |= figure.path.boundingRect().adjusted(-half, -half, half, half);
    }
    return bounds;
}

bool Graphics::contains(QPointF point) const {
    return std::ranges::any_of(figures_, [point](const Figure& figure) {
        return (figure.fill.style() != Qt::NoBrush && figure.path.contains(point)) ||
               (figure.hasLine() && QPainterPathStroker(figure.line).createStroke(figure.path).contains(point));
    });
}

void Graphics::paint(QPainter& painter) const {
    for (const Figure& figure : figures_) {
        // A fill of alpha 0 is skipped here but still counts in contains(), so it can take taps
        // unseen.
        const bool clearFill = figure.fill.style() == Qt::SolidPattern && figure.fill.color().alpha() == 0;
        if (figure.path.isEmpty() || (clearFill && !figure.hasLine()))
            continue;
        painter.setRenderHint(QPainter::Antialiasing, figure.smooth || painter.transform().isRotating());
        painter.setBrush(figure.fill);
        painter.setPen(figure.line);
        painter.drawPath(figure.path);
    }
}

} // namespace brisko
