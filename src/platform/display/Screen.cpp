#include "platform/display/Screen.h"

#include "platform/display/Damage.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace brisko {

bool Screen::update() {
    const QRegion damage = Damage::take();
    if (image_.rect() != Stage::getInstance().rect()) {
        image_ = photograph();
        return true;
    }
    if (damage.isEmpty())
        return false;
    QPainter painter(&image_);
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
