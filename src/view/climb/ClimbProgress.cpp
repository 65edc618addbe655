/*
 * Draws a tower's or stage's progress as a gold bar under a centred percentage.
 */
#include "view/climb/ClimbProgress.h"

#include "components/Theme.h"

#include <algorithm>

namespace brisko {

void ClimbProgress::createChildren() {
    constexpr double rim = 3;
    const Box track{0, 0, fullWidth_ + 2 * rim, 30};
    add(Theme::barTrack(), {.frame = track});
    progressBar = add(Theme::barFill(Theme::Fill::Gold), {.name = "progressBar", .frame = track.inset(rim)});
    proLabel =
        add(Theme::label({}, Theme::heading.sized(22).centered()), {.name = "proLabel", .frame = {0, 0, track.width}});
    letTapsThrough(*this);
    setPercent(0);
}

void ClimbProgress::setPercent(int percent) {
    // At least 1 wide, at most the full width: with 530, 50 percent gives 265 and 0 gives 1. The
    // label shows the number unclamped.
    progressBar->setWidth(std::clamp(fullWidth_ * percent / 100, 1.0, fullWidth_));
    proLabel->setText(QString::number(percent) + '%');
}

} // namespace brisko
