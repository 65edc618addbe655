#pragma once

#include "framework/ui/core/Skin.h"
#include "framework/ui/managers/OverlayManager.h"

#include <QPointF>

namespace brisko {

/// Replaces the system pointer by a picture, one at a time.
class CursorManager : OverlayFacade<CursorManager> {
public:
    /// Ignored while a picture is shown, and for a skin that makes none.
    static void setCursor(const Skin& cursor, double xOffset = 0, double yOffset = 0);
    static void removeCursor();
    static void setBusyCursor();
    static void removeBusyCursor() { removeCursor(); }
};

/// Keeps the picture at the pointer.
class CursorManagerImpl : public OverlayManager<CursorManagerImpl> {
public:
    void setCursor(const Skin& cursor, QPointF offset);
    void removeCursor();

    /// The game has no busy cursor; it shows a spinner instead.
    Skin busyCursor;

private:
    void followPointer();
    void onPointerLeave();

    Ref<DisplayObject> picture_;
    QPointF offset_;
};

} // namespace brisko
