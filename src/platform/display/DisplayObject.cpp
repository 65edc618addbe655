/*
 * Keeps the place, look and cached extents of a node in the display tree. Setters that only affect
 * how the finished object is placed or blended end in invalidatePlace(), while those that alter
 * what it paints end in invalidate(), which also drops its own bounds and picture. Both mark the
 * object as changed and tell its ancestors, and Damage later reads those marks. Two kinds of
 * extent exist side by side: localBounds() measures for layout and counts hidden children, while
 * the cached paintBounds() covers what is really painted, with overhang and filters.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/DisplayObjectEffects.h"
#include "platform/display/HitTest.h"
#include "platform/display/ImageFilters.h"
#include "platform/display/Stage.h"

#include <QtMath>
#include <algorithm>

namespace brisko {
namespace {

/// Far beyond any screen, and small enough for the painter's fixed-point arithmetic.
constexpr double COORDINATE_LIMIT = 1e6;

// An empty rectangle must stay empty: grown by 2, a 0 by 0 one would become 4 by 4 and count as
// painted.
QRectF grown(const QRectF& rect, double margin) {
    return rect.isEmpty() ? QRectF() : rect.adjusted(-margin, -margin, margin, margin);
}

} // namespace

DisplayObject::DisplayObject(Interactive interactive) : interactive_(interactive == Interactive::Yes) {}
DisplayObject::~DisplayObject() = default;

Stage* DisplayObject::stage() const {
    return onStage_ ? &Stage::getInstance() : nullptr;
}

void DisplayObject::removeFromParent() {
    if (parent_)
        parent_->removeChild(this);
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

const std::vector<Ref<DisplayObject>>& DisplayObject::childList() const {
    static const std::vector<Ref<DisplayObject>> none;
    return none;
}

// The shared path for the numeric setters. NaN and infinity leave the field as it was, and an
// equal value causes no repaint.
void DisplayObject::changePlace(double& field, double value) {
    if (field == value || !std::isfinite(value))
        return;
    field = std::clamp(value, -COORDINATE_LIMIT, COORDINATE_LIMIT);
    invalidatePlace();
}

void DisplayObject::setX(double x) {
    changePlace(x_, x);
}

void DisplayObject::setY(double y) {
    changePlace(y_, y);
}

void DisplayObject::setPosition(QPointF position) {
    setX(position.x());
    setY(position.y());
}

void DisplayObject::setScaleX(double scale) {
    changePlace(scaleX_, scale);
}

void DisplayObject::setScaleY(double scale) {
    changePlace(scaleY_, scale);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setRotation(double degrees) {
    changePlace(rotation_, degrees);
}

void DisplayObject::setRotationY(double degrees) {
    changePlace(rotationY_, degrees);
}

double DisplayObject::width() const {
    return transform().mapRect(localBounds()).width();
}

double DisplayObject::height() const {
    return transform().mapRect(localBounds()).height();
}

void DisplayObject::setWidth(double width) {
    // Content without width has no scale that could reach the wanted one, so it is left alone. The
    // sign of the scale survives, which keeps a mirrored object mirrored: 50 wide at scale -1, a
    // width of 100 gives -2.
    if (const double natural = localBounds().width(); natural > 0)
        setScaleX(std::copysign(width / natural, scaleX_));
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height(); natural > 0)
        setScaleY(std::copysign(height / natural, scaleY_));
}

void DisplayObject::setVisible(bool visible) {
    if (std::exchange(drawn_, visible) != visible)
        invalidatePlace();
}

void DisplayObject::setAlpha(double alpha) {
    // std::clamp() lets NaN through, and changePlace() then ignores it.
    changePlace(alpha_, std::clamp(alpha, 0.0, 1.0));
}

void DisplayObject::setBlendMode(BlendMode mode) {
    if (std::exchange(blendMode_, mode) != mode)
        invalidatePlace();
}

DisplayObject::Effects& DisplayObject::effects() {
    if (!effects_)
        effects_ = std::make_unique<Effects>();
    return *effects_;
}

const Filters& DisplayObject::filters() const {
    static const Filters none;
    return effects_ ? effects_->filters : none;
}

void DisplayObject::setFilters(const Filters& filters) {
    // Compared before effects() is called, so setting the default on a plain object allocates
    // nothing.
    if (filters == this->filters())
        return;
    effects().filters = filters;
    invalidate();
}

const ColorTransform& DisplayObject::colorTransform() const {
    static const ColorTransform identity;
    return effects_ ? effects_->colorTransform : identity;
}

void DisplayObject::setColorTransform(const ColorTransform& transform) {
    if (transform == colorTransform())
        return;
    effects().colorTransform = transform;
    invalidate();
}

bool DisplayObject::cacheAsBitmap() const {
    return effects_ && effects_->cacheAsBitmap;
}

void DisplayObject::setCacheAsBitmap(bool cache) {
    if (cache == cacheAsBitmap())
        return;
    effects().cacheAsBitmap = cache;
    invalidate();
}

void DisplayObject::setClipRect(const std::optional<QRectF>& rect) {
    if (std::exchange(clipRect_, rect) != rect)
        invalidate();
}

QTransform DisplayObject::transform() const {
    // QTransform puts each further step in front of the earlier ones, so a point is scaled first,
    // then rotated, then moved. With x 10, scaleX 2 and a rotation of 90, (1, 0) becomes (2, 0),
    // then (0, 2), then (10, 2).
    QTransform transform = QTransform::fromTranslate(x_, y_);
    transform.rotate(rotation_);
    // A turn of 60 degrees halves the width, and past 90 the cosine is negative, which shows the
    // object mirrored.
    const double squash = rotationY_ == 0 ? 1 : std::cos(qDegreesToRadians(rotationY_));
    return transform.scale(scaleX_ * squash, scaleY_);
}

QTransform DisplayObject::stageTransform() const {
    // Multiplying on the right applies the object's own transform first and each ancestor's after
    // it; the order matters once one of them rotates or scales.
    QTransform total = transform();
    for (const DisplayObject* above = parent_; above; above = above->parent_)
        total *= above->transform();
    return total;
}

QPointF DisplayObject::localToGlobal(QPointF point) const {
    return stageTransform().map(point);
}

QPointF DisplayObject::globalToLocal(QPointF point) const {
    return stageTransform().inverted().map(point);
}

QRectF DisplayObject::localBounds() const {
    QRectF bounds = contentBounds();
    for (const Ref<DisplayObject>& child : childList())
        bounds |= child->transform().mapRect(child->localBounds());
    return clipRect_ ? bounds & *clipRect_ : bounds;
}

QRectF DisplayObject::getBounds(const DisplayObject* space) const {
    if (space == this)
        return localBounds();
    // Goes by way of the stage, so `space` need not be an ancestor.
    const QTransform toSpace = space ? stageTransform() * space->stageTransform().inverted() : stageTransform();
    return toSpace.mapRect(localBounds());
}

QRectF DisplayObject::shownBounds() const {
    return stageTransform().mapRect(paintBounds());
}

bool DisplayObject::hitTestPoint(QPointF stagePoint) const {
    return HitTest::touches(*this, globalToLocal(stagePoint));
}

bool DisplayObject::contentContains(QPointF point) const {
    return HitTest::inside(contentBounds(), point);
}

double DisplayObject::filterMargin() const {
    return effects_ ? reachOf(effects_->filters) : 0;
}

QRectF DisplayObject::paintBounds() const {
    if (!paintBounds_) {
        QRectF bounds = grown(contentBounds(), contentOverhang());
        for (const Ref<DisplayObject>& child : childList())
            bounds |= child->paintBoundsInParent();
        paintBounds_ = clipRect_ ? bounds & *clipRect_ : bounds;
    }
    return *paintBounds_;
}

QRectF DisplayObject::paintBoundsInParent() const {
    if (!paintBoundsInParent_) {
        const QRectF bounds =
            drawn_ && alpha_ > 0 ? transform().mapRect(grown(paintBounds(), filterMargin())) : QRectF();
        // Uniting QRectFs skips only those with neither width nor height. A rectangle 100 wide and
        // 0 high would still stretch the parent's bounds, so each empty one is replaced by a null
        // one.
        paintBoundsInParent_ = bounds.isEmpty() ? QRectF() : bounds;
    }
    return *paintBoundsInParent_;
}

void DisplayObject::invalidate() {
    paintBounds_.reset();
    if (effects_)
        effects_->picture = {};
    invalidatePlace();
}

// Leaves the object's own picture and paintBounds_ in place, since neither depends on position,
// opacity or blend mode. That lets a filtered object move without being rendered anew.
void DisplayObject::invalidatePlace() {
    changed_ = true;
    paintBoundsInParent_.reset();
    invalidateAncestors();
}

// Each ancestor's bounds and picture include this object, so they go out of date with it. An
// ancestor that is already marked is no reason to stop: shownBounds() may have filled its bounds
// again since the last frame.
void DisplayObject::invalidateAncestors() {
    for (DisplayObject* above = parent_; above; above = above->parent_) {
        above->descendantChanged_ = true;
        above->paintBounds_.reset();
        above->paintBoundsInParent_.reset();
        if (above->effects_)
            above->effects_->picture = {};
        // Showing a hidden ancestor tells the rest of the tree in any case.
        if (!above->drawn_)
            return;
    }
}

} // namespace brisko
