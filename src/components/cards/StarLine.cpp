#include "components/cards/StarLine.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"

#include <algorithm>

namespace brisko {

namespace {

/// A base and its gap.
constexpr double PITCH = 36;
constexpr double BASE_GAP = 6;

} // namespace

void StarLine::createChildren() {
    bases = add<HGroup>({.name = "bases"}, BASE_GAP);
    stars = add<HGroup>({.name = "stars", .frame = {2, 5}}, 10);
    CardArt::addPips(*bases, "Art('commonAssets/星级底.png')", SLOTS);
    CardArt::addPips(*stars, "Art('commonAssets/星级.png')", SLOTS);
}

void StarLine::updateLevel(int level, int maximum) {
    CardArt::showPips(*bases, maximum);
    CardArt::showPips(*stars, std::min(level, maximum));
    // As wide as the bases that show, so that its host can centre it.
    setWidth(std::clamp(maximum, 1, SLOTS) * PITCH - BASE_GAP);
}

} // namespace brisko
