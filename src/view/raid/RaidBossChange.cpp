/*
 * Plays the awakening words over a band, then hides the whole banner after a short pause.
 */
#include "view/raid/RaidBossChange.h"

#include "components/Theme.h"
#include "components/effects/WordStamps.h"

namespace brisko {
namespace {

constexpr Milliseconds LINGER = 200;

} // namespace

void RaidBossChange::createChildren() {
    add(Theme::picture("Art('raidAssets/awakening/band.png')"), {.frame = {0, 300}});
    words = add<WordStamps>({}, "raidAssets/awakening");
}

void RaidBossChange::show() {
    // A hiding still pending from an earlier showing would otherwise cut this one short.
    hiding_.cancel();
    words->rewind();
    setVisible(true);
    words->play({this, &RaidBossChange::linger});
}

void RaidBossChange::linger() {
    hiding_ = Scheduler::callLater(LINGER, {this, [this] { setVisible(false); }});
}

} // namespace brisko
