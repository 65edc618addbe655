/*
 * Keeps a scaled image of the stage current by repainting only the regions that Damage hands over,
 * or all of it when the stage's scaled size no longer matches the image.
 */
#include "platform/display/Screen.h"

#include "platform/display/Damage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace brisko {

bool Screen::update() {
    const QTransform toImage = QTransform::fromScale(scale_, scale_);
    QRegion damage;
    // Rounding outward takes in pixels that are only partly covered: at a scale of 1.5, an edge
    // from 1 to 4 maps to 1.5 to 6 and repaints 1 to 6.
    for (const QRect& rect : Damage::take())
        damage += toImage.mapRect(QRectF(rect)).toAlignedRect();
    if (const QSize size = Stage::getInstance().rect().size() * scale_; image_.size() != size) {
        image_ = QImage(size, QImage::Format_RGB32);
        damage = image_.rect();
    }
    if (damage.isEmpty())
        return false;
    QPainter painter(&image_);
    painter.setTransform(toImage);
    Renderer::paintStage(painter, damage);
    return true;
}

QImage Screen::photograph() {
    QImage image(Stage::getInstance().rect().size(), QImage::Format_RGB32);
    QPainter painter(&image);
    Renderer::paintStage(painter, image.rect());
    painter.end();
    return image;
}

} // namespace brisko
