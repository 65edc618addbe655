/*
 * Wraps a touch scroller around a single content object and keeps its size, range and events in
 * step with that content. A resize of the content invalidates the layout, and updateDisplayList
 * then passes the new sizes on. Position changes, by touch or by a setter, arrive in
 * scrollPositionHandler, which reports first and corrects afterwards.
 */
#include "components/lists/QuibScroller.h"

#include "components/lists/QuibGroup.h"

#include <algorithm>
#include <stdexcept>

namespace brisko {

namespace {

/// This near to the right end counts as there.
constexpr double END_TOLERANCE = 10;

// Content smaller than the scroller has a negative overflow, and std::clamp needs its upper bound
// not below the lower one. Content 300 wide in a width of 484 gives -184, so the range shrinks to
// 0 alone.
void hold(Watchable<double>& position, double overflow) {
    position = std::clamp(position.get(), 0.0, std::max(overflow, 0.0));
}

} // namespace

void QuibScroller::createChildren() {
    scroller = addNew<QuibGroup>()->add<TouchScroller>();
    scroller->viewport.horizontalScrollPosition.bind({this, &QuibScroller::scrollPositionHandler});
    scroller->viewport.verticalScrollPosition.bind({this, &QuibScroller::scrollPositionHandler});
}

void QuibScroller::addContent(DisplayObject* child) {
    // Adding never replaces content; setContent does, and also accepts null to empty the scroller.
    if (content_)
        throw std::logic_error("A scroller has one content: put its parts in a group");
    setContent(child);
}

void QuibScroller::setContent(DisplayObject* content) {
    if (content == content_)
        return;
    // The old content must lose its listener while content_ still points to it, or its later
    // resizes would go on invalidating this scroller.
    if (content_)
        content_->removeEventListener(Event::RESIZE, this, &QuibScroller::invalidateDisPlayList);
    content_ = content;
    scroller->holder().removeChildren();
    if (content) {
        scroller->holder().addChild(content);
        content->addEventListener(Event::RESIZE, this, &QuibScroller::invalidateDisPlayList);
    }
    invalidateDisPlayList();
}

void QuibScroller::setHorizontalScrollPosition(double position) {
    scroller->viewport.horizontalScrollPosition = position;
}

void QuibScroller::setVerticalScrollPosition(double position) {
    scroller->viewport.verticalScrollPosition = position;
}

void QuibScroller::InitPostion(int horizontal, int vertical) {
    setHorizontalScrollPosition(horizontal);
    setVerticalScrollPosition(vertical);
}

QSizeF QuibScroller::contentSize() const {
    return content_ ? QSizeF(content_->width(), content_->height()) : QSizeF(0, 0);
}

void QuibScroller::measure() {
    setMeasuredWidth(contentSize().width());
    setMeasuredHeight(contentSize().height());
}

void QuibScroller::updateDisplayList() {
    Component::updateDisplayList();
    scroller->setWidth(width());
    scroller->setHeight(height());
    scroller->setContentSize(contentSize());
}

void QuibScroller::scrollPositionHandler() {
    const QSizeF overflow = contentSize() - QSizeF(width(), height());
    // The left end is tested first, so content that fits reports ARRIVEDLEFT at 0. With an
    // overflow of 416, ARRIVEDRIGHT starts at 406. Listeners run before the positions are held, so
    // they may read a value such as -140.
    if (horizontalScrollPosition() <= 0)
        dispatchEvent(ARRIVEDLEFT);
    else if (horizontalScrollPosition() >= overflow.width() - END_TOLERANCE)
        dispatchEvent(ARRIVEDRIGHT);
    else
        dispatchEvent(ARRIVEDMIDDLE);
    hold(scroller->viewport.horizontalScrollPosition, overflow.width());
    hold(scroller->viewport.verticalScrollPosition, overflow.height());
}

} // namespace brisko
