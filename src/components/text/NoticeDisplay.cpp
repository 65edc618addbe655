/*
 * Stacks fading notices at a fixed place in front of the stage's other children. `add` takes a
 * field from the pool or makes one, evicts the oldest while the stack is full, and shows the new
 * one. Evicted and faded-out fields both pass through `recycle`, which returns them to the pool.
 * `layOut` runs in the frame after a change and takes the empty display off the stage.
 */
#include "components/text/NoticeDisplay.h"

#include "components/text/FadeAbleTextField.h"
#include "framework/ui/core/Style.h"
#include "framework/utils/Markup.h"
#include "framework/utils/Pool.h"
#include "platform/display/Stage.h"
#include "platform/time/NextFrame.h"
#include "services/StageManager.h"

namespace brisko {
namespace {

constexpr int MAX_NOTICES = 5;
constexpr double GAP = 5;
constexpr double CENTRE_X = 320;
constexpr double TOP = 810;
constexpr double MAX_WIDTH = 800;

} // namespace

NoticeDisplay::NoticeDisplay() {
    setMouseEnabled(false);
    setMouseChildren(false);
}

void NoticeDisplay::addNotice(const QString& html, int holdSeconds, int fadeOutSeconds) {
    getInstance().add(html, holdSeconds, fadeOutSeconds);
}

void NoticeDisplay::add(const QString& html, int holdSeconds, int fadeOutSeconds) {
    const Ref<FadeAbleTextField> field = takeField();
    comeToFront();
    // The cast relies on notices being the only children. Five shown lose one, so the new one is
    // the fifth.
    while (numChildren() >= MAX_NOTICES)
        recycle(static_cast<FadeAbleTextField&>(*getChildAt(0)));

    field->show(fillPlaceholders("<font size='{0}'><b>{1}</b></font>", {int(Style::baseTextFontSize), html}),
                fadeOutSeconds, holdSeconds, {this, &NoticeDisplay::recycle});
    // Finds the natural width first; only a notice wider than 800 gets a fixed one.
    field->setAutoSize(true);
    if (field->width() > MAX_WIDTH) {
        field->setAutoSize(false);
        field->setWidth(MAX_WIDTH);
    }
    field->setX(-field->width() / 2);
    addChild(field);
    callInNextFrame({this, &NoticeDisplay::layOut});
}

Ref<FadeAbleTextField> NoticeDisplay::takeField() {
    if (const Ref<FadeAbleTextField> spare = takeSpare(pool_))
        return spare;
    const Ref<FadeAbleTextField> field = make<FadeAbleTextField>(nullptr, false, true);
    field->setDefaultTextFormat({.color = Style::LABEL_TEXT});
    field->setFilters(Style::fontFilter);
    return field;
}

void NoticeDisplay::comeToFront() {
    if (!parent())
        setPosition({CENTRE_X * StageManager::rootScale, TOP});
    Stage::getInstance().addChild(this);
}

void NoticeDisplay::recycle(FadeAbleTextField& field) {
    // The pool takes its reference first, as the parent's may be the last.
    pool_.emplace_back(&field);
    field.reset();
    field.removeFromParent();
    callInNextFrame({this, &NoticeDisplay::layOut});
}

void NoticeDisplay::layOut() {
    double y = 0;
    for (DisplayObject* notice : children()) {
        // Heights of 30 and 50 give y = 0 and 35.
        notice->setY(y);
        y += notice->height() + GAP;
    }
    if (numChildren() == 0)
        removeFromParent();
}

} // namespace brisko
