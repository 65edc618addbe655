#pragma once

#include "platform/display/Bitmap.h"

#include <QPointF>

#include <vector>

namespace brisko {

/// Helpers for the display tree and its geometry.
class DisplayUtil {
public:
    /// Picture data itself, a bitmap's data, or a new drawing of any other display object. Null for anything else.
    static Ref<BitmapData> getBitmapData(Object* value);

    /// A new, empty `T` with the object's place and effects, on top of the object's parent when asked.
    template <class T>
    static Ref<T> duplicateDisplayObject(T* object, bool addToParent = false) {
        const Ref<T> copy = make<T>();
        copyLook(*object, *copy, addToParent);
        return copy;
    }

    /// Appends what takes the pointer at the point, parents before their children.
    static void getObjectsUnderPoint(DisplayObject* object, QPointF stagePoint, std::vector<Ref<DisplayObject>>& found);
    /// On the stage, and not hidden by itself or an ancestor.
    static bool isVisibleOrOnStage(const DisplayObject* object);

    /// The ends of a line and the points that divide it into equal parts.
    static std::vector<QPointF> caculatePoints(QPointF from, QPointF to, int parts = 2);

private:
    static void copyLook(const DisplayObject& from, DisplayObject& to, bool addToParent);
};

} // namespace brisko
