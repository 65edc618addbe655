/*
 * Draws a bar by share: the setters store a share between 0 and 1 and ask for a redraw, and
 * updateDisplayList turns it into the width of the fill. createChildren adds track, fill and text
 * in that order, so the text is drawn on top.
 */
#include "components/figures/FigureBar.h"

#include "components/Theme.h"

#include <algorithm>

namespace brisko {

namespace {

constexpr double INSET = 3;

} // namespace

void FigureBar::createChildren() {
    setActualSize(120, 24);
    track = add(Theme::barTrack());
    fill = add(Theme::barFill(colour_), {.name = "fill", .frame = {INSET, INSET}});
    text = add(Theme::label({}, Theme::figure.sized(20).colored(Theme::white).centered()), {.verticalCenter = 0});
}

void FigureBar::updateDisplayList() {
    track->setActualSize(width(), height());
    // Any share above nothing shows at least the fill's two round ends.
    fill->setActualSize(std::max(share_ * (width() - 2 * INSET), Theme::minBarFill), height() - 2 * INSET);
    fill->setVisible(share_ > 0);
    text->setWidth(width());
    Group::updateDisplayList();
}

void FigureBar::setFigures(qint64 current, qint64 maximum) {
    setShare(maximum > 0 ? static_cast<double>(current) / static_cast<double>(maximum) : 0);
    text->setText(QStringLiteral("%1/%2").arg(current).arg(maximum));
}

void FigureBar::setShare(double share) {
    // A share that is NaN or below 0 fails the comparison and becomes 0; 1.5 becomes 1.
    share_ = share > 0 ? std::min(share, 1.0) : 0;
    invalidateDisPlayList();
}

} // namespace brisko
