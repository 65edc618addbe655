/*
 * Paints a strip as copies of one photograph stacked end to end, shifted by how far the strip's y
 * has moved since construction. follow() compares that distance on VALIDATE and repaints only when
 * it changed.
 */
#include "platform/display/StripWindow.h"

#include "platform/time/Frame.h"

#include <QPainter>
#include <QtMath>

namespace brisko {

StripWindow::StripWindow(DisplayObject* strip, QSize size) : strip_(strip), size_(size), restY_(strip->y()) {}

void StripWindow::onCreated() {
    setPosition(strip_->position());
    setClipRect(contentBounds());
    refresh();
    Frame::getInstance().addEventListener(Frame::VALIDATE, this, &StripWindow::follow);
}

void StripWindow::refresh() {
    photograph_ = make<BitmapData>(qCeil(strip_->width()), qCeil(strip_->height()));
    photograph_->draw(*strip_);
    invalidate();
}

void StripWindow::follow() {
    const double offset = strip_->y() - restY_;
    if (std::exchange(offset_, offset) != offset)
        invalidate();
}

void StripWindow::paintContent(QPainter& painter) const {
    const int turn = photograph_->height();
    if (turn == 0)
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The remainder keeps the sign of the offset, so one turn is taken off to start above the top:
    // with a turn of 300, an offset of 50 starts at -250 and one of -50 at -350.
    for (int y = qRound(offset_) % turn - turn; y < size_.height(); y += turn)
        painter.drawImage(0, y, photograph_->image());
}

} // namespace brisko
