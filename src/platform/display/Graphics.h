#pragma once

#include "platform/core/Callback.h"
#include "platform/display/Filter.h"

#include <QRectF>
#include <vector>

class QPainter;
class QPainterPath;

namespace brisko {

/// The vector drawing of a Shape or Sprite. Figures take the fill and the line style that were set before them.
///
///     graphics().beginFill(0x000000, 0.6).drawRect(0, 0, 640, 960).endFill();
class Graphics {
public:
    explicit Graphics(const Callback<>& changed);
    ~Graphics();

    /// Removes the drawing, the fill and the line style.
    Graphics& clear();
    Graphics& beginFill(Rgb color, double alpha = 1);
    Graphics& endFill();
    /// A thickness of 0 is a hairline; a negative one switches lines off.
    Graphics& lineStyle(double thickness = -1, Rgb color = 0, double alpha = 1);

    Graphics& moveTo(double x, double y);
    Graphics& lineTo(double x, double y);
    Graphics& drawRect(double x, double y, double width, double height);
    /// `diameter` is that of the corners' circle.
    Graphics& drawRoundRect(double x, double y, double width, double height, double diameter);

    QRectF bounds() const;
    bool contains(QPointF point) const;
    void paint(QPainter& painter) const;

private:
    struct Figure;

    /// Ends the current figure and returns the next, which begins with the same styles.
    Figure& nextFigure();
    QPainterPath& path();

    std::vector<Figure> figures_;
    Callback<> changed_;
};

} // namespace brisko
