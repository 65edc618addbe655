/*
 * Resolves queries against the shown part of the display tree and works out where on the stage an
 * object can be tapped. findAll() splits a query at " > " and hands the matches of each step to
 * the next one as scopes. pointToTap() probes the rectangle from boundsInSight() with the hit test
 * and lets covers() judge each hit. Searches and text both walk through shownChildren(), so an
 * undrawn object hides its whole branch.
 */
#include "tools/drive/Finder.h"

#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"

namespace brisko::drive {
namespace {

using Objects = std::vector<DisplayObject*>;

// Lists a parent before its children, which is painting order. The '#' indexes of takeStep() count
// in this order.
void collectDescendants(const DisplayObject& object, Objects& found) {
    for (DisplayObject* child : shownChildren(object)) {
        found.push_back(child);
        collectDescendants(*child, found);
    }
}

Objects matchesWithin(const Objects& scopes, const QString& name) {
    Objects candidates;
    // A scope that is already a candidate lies below an earlier scope, whose walk has collected
    // its descendants too. Walking it again would list them twice and shift the '#' indexes.
    for (const DisplayObject* scope : scopes)
        if (std::ranges::count(candidates, scope) == 0)
            collectDescendants(*scope, candidates);

    Objects found;
    std::ranges::copy_if(candidates, std::back_inserter(found), [&name](const DisplayObject* object) {
        return object->name() == name || object->tag() == name || object->shownText().trimmed() == name;
    });
    // Class names count only when no name, tag or text matched in any of the scopes.
    if (found.empty())
        std::ranges::copy_if(candidates, std::back_inserter(found),
                             [&name](const DisplayObject* object) { return object->className() == name; });
    return found;
}

Objects takeStep(const Objects& scopes, const QString& step) {
    const qsizetype mark = step.lastIndexOf('#');
    bool numbered = false;
    const std::size_t index = step.mid(mark + 1).toUInt(&numbered);
    // "BagItemRender#1" has its mark at 13 and gives index 1, the second match. Without a '#' the
    // mark is -1, so a plain "12" is still sought as a whole, as are "#3" and "a#b".
    if (mark <= 0 || !numbered)
        return matchesWithin(scopes, step);
    const Objects all = matchesWithin(scopes, step.left(mark));
    return index < all.size() ? Objects{all[index]} : Objects{};
}

/// The child indexes that lead from the stage to `object`. They sort in painting order.
std::vector<int> addressOf(const DisplayObject* object) {
    std::vector<int> address;
    for (; object->parent(); object = object->parent())
        address.insert(address.begin(), object->parent()->getChildIndex(object));
    return address;
}

// Tells whether a hit on `target` means that something lies over `object`. The first difference
// between the addresses decides: with {0,2,1} for the object, a target at {0,3} is painted later
// and covers it, while one at {0,1} does not.
bool covers(const DisplayObject& target, const DisplayObject& object, QPointF point) {
    const std::vector<int> own = addressOf(&object);
    const std::vector<int> other = addressOf(&target);
    const auto [ownRest, otherRest] = std::ranges::mismatch(own, other);
    if (ownRest == own.end())
        return false; // the object itself, or a descendant
    if (otherRest != other.end())
        return *otherRest > *ownRest;

    // An ancestor takes the tap, perhaps through a picture or shape that lies over the object.
    const auto& siblings = static_cast<const Sprite&>(target).children();
    // The target is a proper ancestor here, which the cast relies on. With the object at {0,2,1}
    // and the target at {0}, `*ownRest` is 2, so the children from index 3 on are tested.
    return static_cast<const Sprite&>(target).mouseChildren() && object.isInteractive() && object.mouseEnabled() &&
           std::any_of(siblings.begin() + *ownRest + 1, siblings.end(), [point](const DisplayObject* sibling) {
               return sibling->isDrawn() && !sibling->isInteractive() && sibling->hitTestPoint(point);
           });
}

} // namespace

Objects findAll(const QString& query) {
    Objects found{&Stage::getInstance()};
    for (const QString& step : query.split(" > "))
        found = takeStep(found, step);
    // An empty query splits into one empty step, which would match objects without a name or text.
    return query.isEmpty() ? Objects() : found;
}

Objects shownChildren(const DisplayObject& object) {
    Objects shown;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object))
        for (DisplayObject* child : sprite->children())
            if (child->isDrawn())
                shown.push_back(child);
    return shown;
}

QStringList textsIn(const DisplayObject& object) {
    QStringList texts;
    if (!object.shownText().isEmpty())
        texts << object.shownText();
    for (const DisplayObject* child : shownChildren(object))
        texts << textsIn(*child);
    return texts;
}

QRectF boundsInSight(const DisplayObject& object) {
    // Maps two opposite corners; normalized() repairs the negative size that a mirrored space
    // would give.
    const auto onStage = [](const DisplayObject& space, const QRectF& rect) {
        return QRectF(space.localToGlobal(rect.topLeft()), space.localToGlobal(rect.bottomRight())).normalized();
    };
    const auto* sprite = dynamic_cast<const Sprite*>(&object);
    // A hit area is in the object's own coordinates and must be mapped, whereas shownBounds() is
    // used as stage coordinates already.
    QRectF bounds = sprite && sprite->hitArea() ? onStage(object, *sprite->hitArea()) : object.shownBounds();
    for (const DisplayObject* above = object.parent(); above; above = above->parent())
        if (above->clipRect())
            bounds &= onStage(*above, *above->clipRect());
    return bounds & Stage::getInstance().rect();
}

std::optional<QPointF> pointToTap(const DisplayObject& object) {
    const QRectF bounds = boundsInSight(object);
    if (bounds.isEmpty())
        return std::nullopt;
    // Tries up to 25 points, row by row from the middle. For bounds of 40 by 20 at (100, 200) the
    // first is (120, 210) and the next (110, 210).
    for (const double down : {0.5, 0.25, 0.75, 0.05, 0.95}) {
        for (const double across : {0.5, 0.25, 0.75, 0.05, 0.95}) {
            const QPointF point = bounds.topLeft() + QPointF(bounds.width() * across, bounds.height() * down);
            if (!covers(*HitTest::targetAt(point), object, point))
                return point;
        }
    }
    return std::nullopt;
}

QString describe(const DisplayObject& object) {
    QStringList line;
    for (const DisplayObject* each = &object; each; each = each->parent())
        line.prepend(each->name().isEmpty() ? each->className() : each->name());
    return line.join(" > ");
}

} // namespace brisko::drive
