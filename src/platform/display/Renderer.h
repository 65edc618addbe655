#pragma once

#include "platform/display/DisplayObject.h"

#include <QRegion>

namespace brisko {

/// Paints display objects, passing over those that lie outside the area being painted.
class Renderer {
public:
    /// Paints the stage, background included, through the painter's transform. `area` is where that maps to.
    static void paintStage(QPainter& painter, const QRegion& area);

    /// Counts the calls of paintStage(), each of which may come to an object several times.
    static unsigned pass() { return pass_; }

    /// The topmost picture, `object` or a descendant, that hides everything behind it in all of `area`, which is in the
    /// coordinates that `parentTransform` maps to.
    static const DisplayObject* findBackdrop(const DisplayObject& object, const QTransform& parentTransform,
                                             const QRectF& area);

    /// `area` is in the coordinates that the painter's transform maps to.
    Renderer(QPainter& painter, const QRectF& area);

    /// Paints an object's content and children, with the painter's transform standing for the object's coordinates.
    void paintInside(const DisplayObject& object);

private:
    void paintInside(const DisplayObject& object, const QTransform& transform, double opacity, QRectF area);
    void paintChild(const DisplayObject& child, const QTransform& parentTransform, double opacity, const QRectF& area);
    /// False when the subtree is too large for a picture of its own.
    bool updatePicture(const DisplayObject& object);
    void paintPicture(const DisplayObject& object, const QTransform& transform, double opacity);

    static inline unsigned pass_ = 1;

    QPainter& painter_;
    QRectF area_;
    /// Device pixels for each logical one.
    double resolution_;
    /// Until this is reached, there is no need to paint.
    const DisplayObject* backdrop_ = nullptr;
};

} // namespace brisko
