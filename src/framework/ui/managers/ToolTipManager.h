#pragma once

#include "framework/ui/core/IToolTip.h"
#include "framework/ui/managers/OverlayManager.h"

#include <QSizeF>

#include <vector>

namespace brisko {

class DisplayObject;
class MouseEvent;
class Sprite;
class ToolTip;

/// Shows an object's tip beside the pointer while the pointer is over it.
class ToolTipManager : OverlayFacade<ToolTipManager> {
public:
    static void registerToolTip(DisplayObject& target, const Tip& oldTip, const Tip& newTip);
};

/// Keeps the tips, and shows, places and fades the row of bubbles.
class ToolTipManagerImpl : public OverlayManager<ToolTipManagerImpl> {
public:
    ToolTipManagerImpl();

    void registerToolTip(DisplayObject& target, const Tip& oldTip, const Tip& newTip);

private:
    struct Entry {
        Weak<DisplayObject> target;
        Tip tip;
    };

    void onPointerOver(MouseEvent& event);
    void hide();
    void show(DisplayObject& target);
    void rebuildBubbles(const Tip& tip);
    void followPointer();
    void hideIfTargetWent();

    std::vector<Entry> tips_;
    Weak<DisplayObject> shownFor_;
    Ref<Sprite> holder_;
    QSizeF holderSize_;
    std::vector<Ref<ToolTip>> pool_;
};

} // namespace brisko
