/*
 * Lays out a full-screen mask, a band, two buttons and the stamped words, and runs the
 * announcement. stampWords slides the band in and starts the words only when it has arrived. It
 * starts from wherever the band is, so rewind must come first for a full slide.
 */
#include "components/effects/WordBanner.h"

#include "components/Theme.h"
#include "components/effects/WordStamps.h"
#include "platform/tween/Tween.h"

namespace brisko {

namespace {

constexpr double SLIDE_SECONDS = 0.5;

} // namespace

void WordBanner::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::mask(), {.name = "bgshadow"});
    wordbg = add(Theme::picture("Art('" + artFolder_ + "/band.png')"),
                 {.name = "wordbg", .frame = {Theme::screen.width, 300}});
    stayBT = add(Theme::button(stayCaption_, {this, &WordBanner::onStay}), {.name = "stayBT", .frame = {70, 590, 230}});
    nextBT = add(Theme::button(nextCaption_, {this, &WordBanner::onNext}, Theme::Tint::Brass),
                 {.name = "nextBT", .frame = {340, 590, 230}});
    words = add<WordStamps>({}, artFolder_);
}

void WordBanner::rewind() {
    words->rewind();
    // Ends a running slide first, as it would go on moving the band after it was put back.
    Tween::killTweensOf(wordbg);
    wordbg->setX(Theme::screen.width);
}

void WordBanner::stampWords() {
    Tween::to(wordbg, SLIDE_SECONDS, {.x = 0}).then(this, [this] { words->play(); });
}

} // namespace brisko
