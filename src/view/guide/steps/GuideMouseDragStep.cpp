/*
 * Recognises a drag from one rectangle to another by watching presses and releases on the stage.
 * `onStart` reads both rectangles from the record's event, `onPress` notes whether the drag began
 * in the first, and `onRelease` ends the step if it stopped in the second.
 */
#include "view/guide/steps/GuideMouseDragStep.h"

#include "framework/utils/Numbers.h"
#include "platform/display/Stage.h"
#include "platform/input/MouseEvent.h"

#include <QStringList>
#include <stdexcept>

namespace brisko {
namespace {

QRectF parseRectangle(const QString& text) {
    // `value` gives an empty string for a number that is missing, so a short list is not read past
    // its end.
    const QStringList numbers = text.split(u',');
    const auto number = [&](int index) { return double(toInt(numbers.value(index))); };
    return {number(0), number(1), number(2), number(3)};
}

/// The right and the bottom edge lie outside.
bool liesIn(QPointF point, const QRectF& area) {
    return point.x() >= area.left() && point.x() < area.right() && point.y() >= area.top() && point.y() < area.bottom();
}

} // namespace

void GuideMouseDragStep::onLayout() {
    drawHole();
    drawHighlights();
}

void GuideMouseDragStep::onStart() {
    if (record_->event.isNull())
        throw std::invalid_argument("event is null");
    const QStringList parts = record_->event.split(u' ');
    // The first part names the action, so a usable event has at least three. Further parts are
    // ignored.
    if (parts.size() < 3)
        throw std::invalid_argument("event format error");
    from_ = parseRectangle(parts[1]);
    to_ = parseRectangle(parts[2]);
    // The same object plays later records, so a press from an earlier drag must not count.
    pressedAtStart_ = false;

    showText();
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_DOWN, this, &GuideMouseDragStep::onPress);
    Stage::getInstance().addEventListener(MouseEvent::MOUSE_UP, this, &GuideMouseDragStep::onRelease);
}

void GuideMouseDragStep::onPress(const MouseEvent& press) {
    // Each press decides anew, so one outside the first rectangle cancels an earlier one inside
    // it.
    pressedAtStart_ = liesIn(onOverlay(press.stagePosition), from_);
}

void GuideMouseDragStep::onRelease(const MouseEvent& release) {
    if (pressedAtStart_ && liesIn(onOverlay(release.stagePosition), to_))
        finish();
}

} // namespace brisko
