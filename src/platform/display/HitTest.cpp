/*
 * Searches the display tree by mapping the point into each child's own coordinates through enter()
 * before looking at it. targetIn() goes from front to back to pick who takes a tap, and uses
 * touches() where only the presence of content matters. A null result lets the search go on with
 * what lies behind.
 */
#include "platform/display/HitTest.h"

#include "platform/display/Stage.h"

#include <algorithm>

namespace brisko {

bool HitTest::inside(const QRectF& rect, QPointF point) {
    return point.x() >= rect.left() && point.x() < rect.right() && point.y() >= rect.top() && point.y() < rect.bottom();
}

std::optional<QPointF> HitTest::enter(const DisplayObject& child, QPointF point) {
    if (!child.isDrawn())
        return std::nullopt;
    bool invertible = false;
    // A child scaled to nothing has no inverse, and so no local point.
    const QPointF local = child.transform().inverted(&invertible).map(point);
    if (!invertible || (child.clipRect() && !inside(*child.clipRect(), local)))
        return std::nullopt;
    return local;
}

bool HitTest::touches(const DisplayObject& object, QPointF point) {
    return object.contentContains(point) ||
           std::ranges::any_of(object.childList(), [point](const Ref<DisplayObject>& child) {
               const auto local = enter(*child, point);
               return local && touches(*child, *local);
           });
}

DisplayObject* HitTest::targetIn(DisplayObject& object, QPointF point) {
    DisplayObject* const self = object.mouseEnabled() ? &object : nullptr;
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    const bool hasArea = sprite && sprite->hitArea();
    // A hit area bounds the whole subtree: outside it not even the children are asked, inside it
    // no content is needed.
    if (hasArea && !inside(*sprite->hitArea(), point))
        return nullptr;
    if (!sprite || !sprite->mouseChildren())
        return self && (hasArea || touches(object, point)) ? self : nullptr;

    for (auto child = sprite->children().rbegin(); child != sprite->children().rend(); ++child) {
        const auto local = enter(**child, point);
        if (!local)
            continue;
        if ((*child)->isInteractive()) {
            if (DisplayObject* target = targetIn(**child, *local))
                return target;
        } else if (self && touches(**child, *local)) {
            // Plain content in front gives the tap to this object, so interactive siblings behind
            // it do not get it.
            return self;
        }
    }
    // Own content is painted beneath the children, so it is asked last.
    return hasArea || object.contentContains(point) ? self : nullptr;
}

DisplayObject* HitTest::targetAt(QPointF stagePoint) {
    Stage& stage = Stage::getInstance();
    DisplayObject* target = targetIn(stage, stagePoint);
    return target ? target : &stage;
}

} // namespace brisko
