#include "platform/text/Outline.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace brisko {
namespace {

/// Stamps deeper than this inside the rim add nothing that the outer ones do not cover.
constexpr double STAMPED_DEPTH = 2.5;

QImage silhouetteOf(QImage picture, const QColor& color) {
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), QColor::fromRgb(color.rgb()));
    painter.end();
    return picture;
}

/// Stamps the shape all round a circle. Stamps that are partly outside it are fainter, which
/// smooths the edge.
QImage grown(const QImage& shape, double radius) {
    QImage result = shape;
    QPainter painter(&result);
    const int reach = int(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            const double depth = radius + 1 - std::hypot(x, y);
            if (depth <= 0 || depth > STAMPED_DEPTH)
                continue;
            painter.setOpacity(std::min(1.0, depth * depth));
            painter.drawImage(x, y, shape);
        }
    }
    painter.end();
    return result;
}

} // namespace

void Outline::drawBehind(QImage& picture, double scale) const {
    const QImage rim = grown(silhouetteOf(picture, color), width * scale);
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
    painter.setOpacity(color.alphaF());
    painter.drawImage(0, 0, rim);
}

} // namespace brisko
