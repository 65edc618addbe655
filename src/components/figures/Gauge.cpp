/*
 * Stretches a painted bar inside its painted track. setFigures only stores the share, and
 * updateDisplayList later sizes both pictures from it and from the gauge's own size.
 */
#include "components/figures/Gauge.h"

#include "components/Theme.h"

#include <algorithm>

namespace brisko {

void Gauge::createChildren() {
    // The folder fills %1, which leaves %2 for "track" or "bar" below.
    const QString key = QStringLiteral("Art('%1/%2.png')").arg(QLatin1String(artFolder_));
    barbg = add(Theme::picture(key.arg("track")), {.name = "barbg"});
    bar = add(Theme::picture(key.arg("bar")), {.name = barName_, .frame = {inset_, inset_}});
}

void Gauge::updateDisplayList() {
    barbg->setActualSize(width(), height());
    bar->setActualSize(std::max(share_ * (width() - 2 * inset_), 1.0), height() - 2 * inset_);
    Group::updateDisplayList();
}

void Gauge::setFigures(int current, int maximum) {
    share_ = maximum > 0 ? std::min(double(current) / maximum, 1.0) : 0;
    invalidateDisPlayList();
}

} // namespace brisko
