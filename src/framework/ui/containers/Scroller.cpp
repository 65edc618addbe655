/*
 * Shows a content through a clipped viewport and moves it against the values of two scroll bars.
 * The layout pass sizes the window, gives each bar its range and places the content. Between
 * layouts, a bar's change event moves the content on its own.
 */
#include "framework/ui/containers/Scroller.h"

#include "framework/ui/controls/ScrollBar.h"
#include "framework/ui/core/Style.h"

#include <algorithm>

namespace brisko {

namespace {

constexpr double DEFAULT_SIZE = 100;
/// What the viewport gives up to a bar.
constexpr double BAR_STRIP = 10;

void setRange(ScrollBar& bar, double window, double content) {
    // With a window of 90 and a content of 300, the thumb gets 0.3 and the value runs from 0 to
    // 210. An empty content gets a full thumb, which avoids dividing by zero.
    bar.setThumbPercent(content > 0 ? window / content : 1);
    bar.setSliderParams(0, std::max(content - window, 0.0), bar.value());
    bar.setPageSize(static_cast<int>(window));
}

} // namespace

void Scroller::init() {
    Component::init();
    for (ScrollBar* bar : {vScrollbar, hScrollbar}) {
        bar->setAutoHide(true);
        bar->setSliderParams(0, 0, 0);
        bar->addEventListener(Event::CHANGE, this, &Scroller::scrollContent);
    }
    setActualSize(DEFAULT_SIZE, DEFAULT_SIZE);
}

void Scroller::createChildren() {
    corner_ = addNew<Shape>();
    corner_->graphics().beginFill(Style::BUTTON_FACE).drawRect(0, 0, BAR_STRIP, BAR_STRIP);
    vScrollbar = addNew<VScrollBar>();
    hScrollbar = addNew<HScrollBar>();
    viewport_ = addNew<Sprite>();
}

void Scroller::setContent(DisplayObject* content) {
    content_ = content;
    viewport_->removeChildren();
    if (content) {
        viewport_->addChild(content);
        // A content that changes its size needs new bar ranges and perhaps another window.
        content->addEventListener(Event::RESIZE, this, &Scroller::invalidateDisPlayList);
    }
    invalidateDisPlayList();
}

int Scroller::lineSize() const {
    return vScrollbar->lineSize();
}

void Scroller::setLineSize(int size) {
    vScrollbar->setLineSize(size);
    hScrollbar->setLineSize(size);
}

void Scroller::updateDisplayList() {
    Component::updateDisplayList();
    const QSizeF content = content_ ? QSizeF(content_->width(), content_->height()) : QSizeF(0, 0);
    // A bar takes its strip from the other axis: a content 300 high and 50 wide in a scroller of
    // 100 by 100 leaves a window of 90 by 100.
    const QSizeF window(width() - (content.height() > height() ? BAR_STRIP : 0),
                        height() - (content.width() > width() ? BAR_STRIP : 0));
    const QPointF corner(width() - BAR_STRIP, height() - BAR_STRIP);

    vScrollbar->setX(corner.x());
    vScrollbar->setActualSize(vScrollbar->width(), window.height());
    setRange(*vScrollbar, window.height(), content.height());
    hScrollbar->setY(corner.y());
    hScrollbar->setActualSize(window.width(), hScrollbar->height());
    setRange(*hScrollbar, window.width(), content.width());

    corner_->setPosition(corner);
    // The corner is bare only when both strips have been taken.
    corner_->setVisible(window.width() < width() && window.height() < height());
    viewport_->setClipRect(QRectF({}, window));
    // Comes after the ranges are set, so the content follows the values that the bars hold under
    // them.
    scrollContent();
}

void Scroller::scrollContent() {
    if (content_)
        content_->setPosition({-hScrollbar->value(), -vScrollbar->value()});
}

} // namespace brisko
