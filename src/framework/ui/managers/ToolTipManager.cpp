/*
 * Shows the registered tip of the object under the pointer as a row of bubbles in one holder.
 * Registration stores the tip and listens to the target; `show` fills the holder, fades it in and
 * starts listening to the stage and the frames, and `hide` stops both and fades it out.
 * `shownFor_` names the target on display and is empty during the fade-out. Bubbles that a shorter
 * tip doesn't need wait in a pool.
 */
#include "framework/ui/managers/ToolTipManager.h"

#include "framework/ui/core/Component.h"
#include "framework/ui/managers/ToolTip.h"
#include "framework/utils/Pool.h"
#include "platform/display/HitTest.h"
#include "platform/display/Stage.h"
#include "platform/input/Pointer.h"
#include "platform/time/Frame.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace brisko {

namespace {

constexpr double FADE_DELAY = 0.2;
constexpr double FADE_IN_TIME = 0.3;
constexpr double FADE_OUT_TIME = 0.2;
constexpr double POINTER_GAP = 20;

/// What is hidden, covered or deaf does not count: it would never hear the pointer leave.
bool isUnderPointer(const DisplayObject& target) {
    const QPointF pointer = Pointer::getInstance().position();
    // A position of exactly (0, 0) counts as no pointer at all.
    if (!target.stage() || pointer.isNull())
        return false;
    const DisplayObject* hit = HitTest::targetAt(pointer);
    // Climbs from the hit object, so a hit on a descendant counts as one on the target.
    while (hit && hit != &target)
        hit = hit->parent();
    return hit;
}

} // namespace

void ToolTipManager::registerToolTip(DisplayObject& target, const Tip& oldTip, const Tip& newTip) {
    ToolTipManagerImpl::getInstance().registerToolTip(target, oldTip, newTip);
}

ToolTipManagerImpl::ToolTipManagerImpl() : holder_(make<Sprite>()) {
    holder_->setName(QStringLiteral("toolTips"));
    letTapsThrough(*holder_);
}

void ToolTipManagerImpl::registerToolTip(DisplayObject& target, const Tip& oldTip, const Tip& newTip) {
    if (newTip && newTip == oldTip)
        return;
    // Drops the target's old entry along with those whose targets are gone, so a target has one
    // tip at most.
    std::erase_if(tips_, [&](const Entry& entry) { return !entry.target || entry.target == &target; });
    if (!newTip) {
        target.removeEventListeners(this);
        if (shownFor_ == &target)
            hide();
        return;
    }
    tips_.push_back({&target, newTip});
    target.addEventListener(MouseEvent::MOUSE_OVER, this, &ToolTipManagerImpl::onPointerOver);
    target.addEventListener(MouseEvent::MOUSE_OUT, this, &ToolTipManagerImpl::hide);
    // A pointer that already rests on the target may send no new over event, so the tip is shown,
    // or refreshed, right away.
    if (isUnderPointer(target))
        show(target);
}

void ToolTipManagerImpl::onPointerOver(MouseEvent& event) {
    auto* target = static_cast<DisplayObject*>(event.currentTarget());
    // Over events that come while the tip is up would otherwise rebuild it and restart its fade.
    if (shownFor_ != target)
        show(*target);
}

void ToolTipManagerImpl::show(DisplayObject& target) {
    const auto entry =
        std::find_if(tips_.begin(), tips_.end(), [&](const Entry& entry) { return entry.target == &target; });
    if (entry == tips_.end())
        return;
    shownFor_ = &target;
    rebuildBubbles(entry->tip);
    // A fade-out may still be waiting or running; left alone, it would work against the new fade.
    Tween::killTweensOf(holder_);
    Tween::to(holder_, FADE_IN_TIME, {.alpha = 1, .delay = FADE_DELAY});
    holder_->setVisible(true);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_MOVE, this, &ToolTipManagerImpl::followPointer);
    Frame::getInstance().addEventListener(Frame::ENTER_FRAME, this, &ToolTipManagerImpl::hideIfTargetWent);
    followPointer();
}

void ToolTipManagerImpl::hide() {
    shownFor_ = nullptr;
    Stage::getInstance().removeEventListeners(this);
    Frame::getInstance().removeEventListeners(this);
    Tween::killTweensOf(holder_);
    // The holder stays visible until the fade ends. The delay also gives a `show` for a
    // neighbouring target time to take over without a flicker.
    Tween::to(holder_, FADE_OUT_TIME, {.alpha = 0, .delay = FADE_DELAY}).then(this, [this] {
        holder_->setVisible(false);
    });
}

void ToolTipManagerImpl::rebuildBubbles(const Tip& tip) {
    Stage::getInstance().addChild(holder_);
    // Matches the number of bubbles to the tip: going from three entries to one puts two bubbles
    // in the pool, and a later longer tip takes them from there. The casts rely on the holder
    // having nothing but bubbles.
    while (holder_->numChildren() > tip.entries().size())
        pool_.emplace_back(static_cast<ToolTip*>(holder_->removeChildAt(0).get()));
    while (holder_->numChildren() < tip.entries().size())
        holder_->addChild(spareOrNew(pool_));

    holderSize_ = {0, 0};
    for (int index = 0; index < holder_->numChildren(); ++index) {
        auto* bubble = static_cast<ToolTip*>(holder_->getChildAt(index));
        bubble->setContent(tip.entries()[index]);
        // Each bubble starts where the row ends so far: widths of 60 and 80 put the second at 60
        // and make the holder 140 wide. The content has to be set first, because it decides the
        // width.
        bubble->setPosition({holderSize_.width(), 0});
        holderSize_ = {holderSize_.width() + bubble->width(), std::max(holderSize_.height(), bubble->height())};
    }
}

/// A target that is taken away, hidden or covered under a still pointer hears no pointer leave it.
void ToolTipManagerImpl::hideIfTargetWent() {
    // The weak pointer empties when the target is destroyed, which hides the tip too.
    if (!shownFor_ || !isUnderPointer(*shownFor_))
        hide();
}

void ToolTipManagerImpl::followPointer() {
    const Stage& stage = Stage::getInstance();
    const QPointF pointer = Pointer::getInstance().position();
    const double width = holderSize_.width();
    const double height = holderSize_.height();

    // Centred on the pointer but not past the left edge. Where it would pass the right edge it
    // goes left of the pointer: 100 wide at 780 on a stage of 800 would end at 830, so it starts
    // at 680.
    double x = std::max(pointer.x() - width / 2, 0.0);
    if (x + width > stage.stageWidth())
        x = pointer.x() - width;
    // Above the pointer if there is room, else below: 30 high with the pointer at 40 gives -10, so
    // it goes to 40 + 30 + 20 = 90. The last step pulls it up from the bottom edge.
    double y = pointer.y() - height - POINTER_GAP;
    if (y <= 0)
        y = pointer.y() + height + POINTER_GAP;
    y = std::min(y, stage.stageHeight() - height);
    holder_->setPosition({std::trunc(x), std::trunc(y)});
}

} // namespace brisko
