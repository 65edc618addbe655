/*
 * Walks the changed branches of the display tree and gathers the rectangles to repaint, mapping
 * them into the parent's coordinates at each level on the way up. collect() decides what one
 * object adds, and collectInside() gathers from its children; both clear the marks set by
 * DisplayObject's invalidation, so each call uses them up. take() turns the result into whole
 * stage pixels: separate pieces if they are few and sparse, else one rectangle round them all.
 */
#include "platform/display/Damage.h"

#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace brisko {
namespace {

/// Smoothing touches the pixels beside an edge.
constexpr int EDGE = 2;
/// Beyond this many pieces, clipping to each costs more than painting what lies between them.
constexpr std::size_t MAX_PIECES = 12;

/// Rectangles that overlap fall into many slivers, which together are most of their extent.
bool isSparse(const QRegion& region) {
    const auto areaOf = [](const QRect& rect) { return rect.width() * rect.height(); };
    int area = 0;
    for (const QRect& rect : region)
        area += areaOf(rect);
    return 2 * area < areaOf(region.boundingRect());
}

} // namespace

QRegion Damage::take() {
    Stage& stage = Stage::getInstance();
    // Read before collect(), which clears the mark. The walk is still needed when the whole stage
    // is repainted, to bring the marks and lastPainted_ up to date.
    const bool everything = stage.changed_;
    Rects damage;
    collect(stage, damage);
    if (everything)
        return stage.rect();

    QRegion region;
    QRect extent;
    for (const QRectF& rect : damage) {
        const QRect pixels = (rect.adjusted(-EDGE, -EDGE, EDGE, EDGE) & stage.rect()).toAlignedRect();
        extent |= pixels;
        if (damage.size() <= MAX_PIECES)
            region += pixels;
    }
    return damage.size() <= MAX_PIECES && isSparse(region) ? region : extent;
}

void Damage::collect(DisplayObject& object, Rects& damage) {
    if (!object.changed_ && !object.descendantChanged_)
        return;
    const Rects inside = object.descendantChanged_ && object.isDrawn() ? collectInside(object) : Rects();
    const QRectF before = std::exchange(object.lastPainted_, object.paintBoundsInParent());

    // An object that changed itself damages both its old and its new place, so the smaller
    // rectangles found inside it are dropped.
    if (std::exchange(object.changed_, false)) {
        if (!before.isEmpty() && before != object.lastPainted_)
            damage.push_back(before);
        if (!object.lastPainted_.isEmpty())
            damage.push_back(object.lastPainted_);
    } else if (object.alpha() > 0) {
        const double margin = object.filterMargin();
        for (const QRectF& rect : inside)
            if (const QRectF shown = object.clipRect() ? rect & *object.clipRect() : rect; !shown.isEmpty())
                damage.push_back(object.transform().mapRect(shown.adjusted(-margin, -margin, margin, margin)));
    }
}

Damage::Rects Damage::collectInside(DisplayObject& object) {
    object.descendantChanged_ = false;
    Rects damage;
    if (!object.vacated_.isEmpty())
        damage.push_back(std::exchange(object.vacated_, {}));
    for (const Ref<DisplayObject>& child : object.childList()) {
        // What was gathered so far lies behind this child, so the parts it hides are removed
        // before its own damage is added; the other order would remove that too.
        std::erase_if(damage, [&](const QRectF& rect) { return Renderer::findBackdrop(*child, {}, rect); });
        collect(*child, damage);
    }
    return damage;
}

} // namespace brisko
