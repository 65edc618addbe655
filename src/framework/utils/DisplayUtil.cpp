#include "framework/utils/DisplayUtil.h"

#include "platform/display/Stage.h"

namespace brisko {
namespace {

int pixels(double length) {
    return static_cast<int>(std::ceil(std::clamp<double>(length, 0, BitmapData::MAX_SIDE)));
}

} // namespace

Ref<BitmapData> DisplayUtil::getBitmapData(Object* value) {
    if (auto* data = dynamic_cast<BitmapData*>(value))
        return data;
    if (const auto* bitmap = dynamic_cast<Bitmap*>(value))
        return bitmap->bitmapData();
    const auto* object = dynamic_cast<DisplayObject*>(value);
    if (!object)
        return nullptr;
    const auto drawing = make<BitmapData>(pixels(object->width()), pixels(object->height()));
    drawing->draw(*object);
    return drawing;
}

void DisplayUtil::copyLook(const DisplayObject& from, DisplayObject& to, bool addToParent) {
    to.setPosition(from.position());
    to.setScaleX(from.scaleX());
    to.setScaleY(from.scaleY());
    to.setRotation(from.rotation());
    to.setRotationY(from.rotationY());
    to.setAlpha(from.alpha());
    to.setColorTransform(from.colorTransform());
    to.setFilters(from.filters());
    to.setCacheAsBitmap(from.cacheAsBitmap());
    if (auto* bitmap = dynamic_cast<Bitmap*>(&to))
        bitmap->setScale9Grid(static_cast<const Bitmap&>(from).scale9Grid());
    if (addToParent && from.parent())
        from.parent()->addChild(&to);
}

void DisplayUtil::getObjectsUnderPoint(DisplayObject* object, QPointF stagePoint,
                                       std::vector<Ref<DisplayObject>>& found) {
    if (!object || !object->isDrawn() || (object != object->stage() && !object->hitTestPoint(stagePoint)))
        return;
    if (object->isInteractive() && object->mouseEnabled())
        found.emplace_back(object);
    if (const auto* container = dynamic_cast<Sprite*>(object); container && container->mouseChildren()) {
        for (DisplayObject* child : container->children())
            getObjectsUnderPoint(child, stagePoint, found);
    }
}

bool DisplayUtil::isVisibleOrOnStage(const DisplayObject* object) {
    if (!object || !object->stage())
        return false;
    while (object && object->visible())
        object = object->parent();
    return object == nullptr;
}

std::vector<QPointF> DisplayUtil::caculatePoints(QPointF from, QPointF to, int parts) {
    std::vector<QPointF> points{from};
    for (int part = 1; part < parts; ++part)
        points.push_back(from + (to - from) * part / parts);
    points.push_back(to);
    return points;
}

} // namespace brisko
