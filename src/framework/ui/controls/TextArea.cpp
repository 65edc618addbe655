/*
 * Keeps a multi-line text field and a vertical scroll bar in step. The field's scroll event sets
 * the bar, while the bar's change event and the mouse wheel set the field. Layout and edits
 * recompute the bar's range, page and thumb from the field's line counts. Those counts depend on
 * the wrap width, so the field is fitted before they are read.
 */
#include "framework/ui/controls/TextArea.h"

#include "framework/ui/controls/ScrollBar.h"
#include "platform/input/MouseEvent.h"
#include "platform/text/TextField.h"
#include "platform/time/NextFrame.h"

#include <cmath>

namespace brisko {
namespace {

constexpr double FIELD_MARGIN = 2;
constexpr double DEFAULT_SIZE = 100;

} // namespace

bool TextArea::autoHideScrollBar() const {
    return scrollbar_->autoHide();
}

void TextArea::setAutoHideScrollBar(bool autoHide) {
    scrollbar_->setAutoHide(autoHide);
    invalidateDisPlayList();
}

void TextArea::setEnabled(bool enabled) {
    TextInput::setEnabled(enabled);
    // Component's own switch covers the pointer and the alpha, so keyboard focus is switched here.
    tf()->setTabEnabled(enabled);
}

void TextArea::init() {
    TextInput::init();
    // Replaces the single-line size that TextInput::init has just set.
    setActualSize(DEFAULT_SIZE, DEFAULT_SIZE);
}

void TextArea::createChildren() {
    TextInput::createChildren();
    setAutoWordWrap(true);
    tf()->addEventListener(Event::SCROLL, this, [this] { scrollbar_->setValue(tf()->scrollV()); });

    scrollbar_ = add<VScrollBar>();
    scrollbar_->setAutoHide(true);
    scrollbar_->addEventListener(Event::CHANGE, this, &TextArea::onScrollbarScroll);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &TextArea::onMouseWheel);
}

void TextArea::updateDisplayList() {
    TextInput::updateDisplayList();
    fitField();
    scrollbar_->setX(width() - scrollbar_->width());
    scrollbar_->setHeight(height());
    scrollbar_->validateNow();
    // The line counts are read again in the next frame, after this pass has sized the field and
    // the bar.
    callInNextFrame({this, &TextArea::updateScrollbar});
}

void TextArea::onEdited() {
    // The bar is updated first, so a listener to the change event finds it in step with the new
    // text.
    updateScrollbar();
    TextInput::onEdited();
}

/// The field leaves room for the scroll bar only while that is shown.
void TextArea::fitField() {
    const double fullWidth = width() - FIELD_MARGIN;
    // The overflow test needs the full width. Tested at the narrower width, text that fits without
    // the bar could wrap further and keep the bar shown.
    tf()->setWidth(fullWidth);
    if (!autoHideScrollBar() || tf()->maxScrollV() > 1)
        tf()->setWidth(fullWidth - scrollbar_->width());
}

void TextArea::updateScrollbar() {
    fitField();
    // maxScrollV is the top line when scrolled to the end. With 20 lines and a maximum of 11, 10
    // lines are in view, so the thumb takes half the bar and a page is 10.
    const int linesInView = tf()->numLines() - tf()->maxScrollV() + 1;
    scrollbar_->setSliderParams(1, tf()->maxScrollV(), tf()->scrollV());
    scrollbar_->setThumbPercent(double(linesInView) / tf()->numLines());
    scrollbar_->setPageSize(linesInView);
}

void TextArea::onScrollbarScroll() {
    tf()->setScrollV(int(std::lround(scrollbar_->value())));
}

void TextArea::onMouseWheel(MouseEvent& event) {
    // A positive delta lowers the line number, which scrolls toward the start.
    scrollbar_->setValue(scrollbar_->value() - event.delta);
    onScrollbarScroll();
}

} // namespace brisko
