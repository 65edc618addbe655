/*
 * Flips once for the whole draw: open() waits a moment and starts cardRise(), and announce() shows
 * the count and lets taps in. For later cards the face and the tap area stay up, and showNext()
 * only renews the count and the light.
 */
#include "view/reveal/GiveCardAni2.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"

namespace brisko {
namespace {

constexpr Milliseconds FLIP_DELAY = 200;

} // namespace

void GiveCardAni2::createChildren() {
    CardReveal::createChildren();
    getcard = addPivoted("getcard", "banner.png", {320, 84});
    progress = add(Theme::label({}, Theme::heading.centered()), {.name = "progress", .frame = {220, 820, 200}});
    addTapArea();
    // Added after the tap area so that it lies above mask1 and gets its own taps.
    add(Theme::smallButton(tr("CardReveal.skip"), {this, &GiveCardAni2::close}),
        {.name = "skipAll", .frame = {496, 866, 116}});
}

void GiveCardAni2::clear() {
    CardReveal::clear();
    progress->setText({});
}

void GiveCardAni2::open() {
    after(FLIP_DELAY, {this, &GiveCardAni2::cardRise});
}

void GiveCardAni2::announce() {
    showProgress();
    awaitTap();
}

void GiveCardAni2::showNext() {
    showProgress();
    shine();
}

void GiveCardAni2::showProgress() {
    // A single card gets no count, and the label stays as clear() left it. tag_ counts from 0, so
    // the first of ten passes 1 and 10.
    if (cardInfoList_.size() > 1)
        progress->setText(tr("CardReveal.progress", int(tag_) + 1, int(cardInfoList_.size())));
}

} // namespace brisko
