/*
 * Paints the stage one dirty rectangle at a time, passing transform, opacity and visible area down
 * the display tree. For each rectangle it first looks for the frontmost solid bitmap that covers
 * it, and leaves out whatever would be painted before that. Objects whose effects need a picture
 * are painted by a nested Renderer into an image, filtered, and kept in their effects for the next
 * pass; the others are painted directly.
 */
#include "platform/display/Renderer.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayObjectEffects.h"
#include "platform/display/ImageFilters.h"
#include "platform/display/PictureCache.h"
#include "platform/display/Stage.h"

#include <QPainter>

namespace brisko {
namespace {

bool leadsTo(const DisplayObject& object, const DisplayObject* descendant) {
    // True for the descendant itself as well as for each of its ancestors.
    while (descendant && descendant != &object)
        descendant = descendant->parent();
    return descendant;
}

bool isPaintedSolid(const DisplayObject* object) {
    // Opacity multiplies down the tree, so one translucent ancestor is enough to let the
    // background show through.
    for (; object; object = object->parent())
        if (object->alpha() < 1 || object->blendMode() != BlendMode::Normal)
            return false;
    return true;
}

bool covers(const QRectF& bounds, const QRectF& area) {
    // Mapping leaves tiny rounding errors, which must not make an exact fit fail.
    constexpr double SLACK = 1e-3;
    return bounds.adjusted(-SLACK, -SLACK, SLACK, SLACK).contains(area);
}

double resolutionOf(const QPainter& painter) {
    // The determinant is the factor for areas, so its root is the pixels per unit, whatever the
    // rotation: a scale of 2 both ways gives 4, then 2.
    return std::sqrt(std::abs(painter.deviceTransform().determinant()));
}

} // namespace

void Renderer::paintStage(QPainter& painter, const QRegion& area) {
    const QTransform transform = painter.transform();
    ++pass_;
    PictureCache::setResolution(resolutionOf(painter));
    for (const QRect& rect : area) {
        const DisplayObject* backdrop = findBackdrop(Stage::getInstance(), transform, rect);
        painter.save();
        // The rectangles are not in stage coordinates, so clip and fill are set without the
        // transform.
        painter.resetTransform();
        painter.setClipRect(rect, Qt::IntersectClip);
        if (!backdrop)
            painter.fillRect(rect, Qt::black);
        painter.setTransform(transform);
        Renderer renderer(painter, rect.adjusted(-1, -1, 1, 1));
        renderer.backdrop_ = backdrop;
        renderer.paintInside(Stage::getInstance());
        painter.restore();
    }
}

const DisplayObject* Renderer::findBackdrop(const DisplayObject& object, const QTransform& parentTransform,
                                            const QRectF& area) {
    // A turned object is ruled out because mapRect() gives the box around it, which covers more
    // than the object does. One that needs a picture is painted as a whole, so painting cannot
    // start at something inside it.
    if (!covers(parentTransform.mapRect(object.paintBoundsInParent()), area) || object.rotation() != 0 ||
        (object.effects_ && object.effects_->needPicture()))
        return nullptr;
    const QTransform transform = object.transform() * parentTransform;
    const auto& children = object.childList();
    // Later children are painted over earlier ones, and children over their parent's content, so
    // the first match in this order hides the most.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const DisplayObject* found = findBackdrop(**child, transform, area))
            return found;
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    return bitmap && isPaintedSolid(bitmap) && covers(transform.mapRect(bitmap->solidRect()), area) ? bitmap : nullptr;
}

Renderer::Renderer(QPainter& painter, const QRectF& area)
    : painter_(painter), area_(area), resolution_(resolutionOf(painter)) {}

void Renderer::paintInside(const DisplayObject& object) {
    // The copy is needed: transform() refers to the painter's own state, which each setTransform()
    // further down would change.
    paintInside(object, QTransform(painter_.transform()), 1, area_);
}

// `transform` already includes the object's own; only clip, content and children are handled here.
void Renderer::paintInside(const DisplayObject& object, const QTransform& transform, double opacity, QRectF area) {
    const auto& clip = object.clipRect();
    if (clip) {
        painter_.save();
        painter_.setTransform(transform);
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setClipRect(*clip, Qt::IntersectClip);
        area &= transform.mapRect(*clip);
    }
    // Until the backdrop is reached, nothing is painted and only the branch leading to it is
    // followed, though clips on the way still apply. Clearing the field here starts painting with
    // the bitmap itself, and the siblings after it are then chosen by area as usual.
    if (&object == backdrop_)
        backdrop_ = nullptr;
    if (!backdrop_ && !object.contentBounds().isEmpty()) {
        painter_.setTransform(transform);
        painter_.setOpacity(opacity);
        object.paintContent(painter_);
    }
    if (!object.childList().empty()) {
        const QRectF localArea = transform.inverted().mapRect(area);
        for (const Ref<DisplayObject>& child : object.childList())
            if (backdrop_ ? leadsTo(*child, backdrop_) : child->paintBoundsInParent().intersects(localArea))
                paintChild(*child, transform, opacity, area);
    }
    if (clip)
        painter_.restore();
}

void Renderer::paintChild(const DisplayObject& child, const QTransform& parentTransform, double opacity,
                          const QRectF& area) {
    const QTransform transform = child.transform() * parentTransform;
    // Something scaled to nothing shows no pixels, and paintInside() needs the inverse to find the
    // children in the area.
    if (!transform.isInvertible())
        return;
    const QPainter::CompositionMode mode = painter_.compositionMode();
    if (child.blendMode() == BlendMode::Add)
        painter_.setCompositionMode(QPainter::CompositionMode_Plus);

    // When no picture can be made, the object is painted directly, without its filters.
    if (child.effects_ && child.effects_->needPicture() && updatePicture(child))
        paintPicture(child, transform, opacity * child.alpha());
    else
        paintInside(child, transform, opacity * child.alpha(), area);

    if (child.blendMode() == BlendMode::Add)
        painter_.setCompositionMode(mode);
}

bool Renderer::updatePicture(const DisplayObject& object) {
    DisplayObject::Effects& effects = *object.effects_;
    // Only the scale is compared, so a change to the object shows once effects.picture has been
    // emptied.
    if (!effects.picture.isNull() && effects.pictureScale == resolution_)
        return true;

    const double margin = object.filterMargin();
    const QTransform scaled = QTransform::fromScale(resolution_, resolution_);
    // Bounds of 0 to 50 with a margin of 7 at resolution 2 become -14 to 114: an image 128 pixels
    // wide with its origin at -14.
    const QRectF extent = scaled.mapRect(object.paintBounds().adjusted(-margin, -margin, margin, margin));
    if (extent.isEmpty() || std::max(extent.width(), extent.height()) > BitmapData::MAX_SIDE)
        return false;
    const QRect pixels = extent.toAlignedRect();

    QImage picture(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(0);
    {
        // This painter has to be finished before the filters touch the pixels. The object's own
        // transform and alpha stay out of the picture; paintPicture() applies them.
        QPainter painter(&picture);
        painter.setTransform(scaled * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        Renderer(painter, picture.rect()).paintInside(object);
    }
    applyFilters(picture, effects.filters, resolution_);
    // Coming after the filters, the colour transform also tints glows and shadows.
    applyColorTransform(picture, effects.colorTransform);

    effects.picture = picture;
    // The tiles describe the old pixels; paintPicture() finds new ones when it needs them.
    effects.pictureTiles.reset();
    effects.pictureOrigin = pixels.topLeft();
    effects.pictureScale = resolution_;
    return true;
}

void Renderer::paintPicture(const DisplayObject& object, const QTransform& transform, double opacity) {
    DisplayObject::Effects& effects = *object.effects_;
    // Shrinking first undoes the resolution that the picture was made at, so an object without a
    // scale or rotation of its own lands pixel on pixel.
    painter_.setTransform(QTransform::fromScale(1 / resolution_, 1 / resolution_) * transform);
    painter_.setOpacity(opacity);
    // Drawn pixel for pixel, the picture stays as sharp as it was painted.
    const QTransform device = painter_.deviceTransform();
    const bool oneToOne = qFuzzyCompare(device.m11(), 1) && qFuzzyCompare(device.m22(), 1);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, !oneToOne);
    painter_.setRenderHint(QPainter::Antialiasing, false);
    // A picture that is merely moved needs no smoothed lookup, so finding its filled tiles would
    // gain nothing.
    if (device.type() <= QTransform::TxTranslate)
        return painter_.drawImage(effects.pictureOrigin, effects.picture);
    if (!effects.pictureTiles)
        effects.pictureTiles.emplace(effects.picture);
    effects.pictureTiles->paint(painter_, effects.pictureOrigin, effects.picture);
}

} // namespace brisko
