/*
 * Plays the whole course for every card: a delay, the change of boxes, the flip, a second delay,
 * the seal and then the wait for a tap. showNext() can simply clear and call open() again, because
 * tag_ and the face have already moved on.
 */
#include "view/reveal/GiveCardAni3.h"

#include "platform/tween/Tween.h"
#include "view/reveal/RevealSteps.h"

namespace brisko {
namespace {

constexpr Milliseconds BOX_DELAY = 300;
constexpr Milliseconds BANNER_DELAY = 300;

} // namespace

void GiveCardAni3::createChildren() {
    CardReveal::createChildren();
    box1 = addPivoted("box1", "box.png");
    box2 = addPivoted("box2", "boxOpen.png");
    getcard = addPivoted("getcard", "seal.png", {474, 100});
    addTapArea();
    // The card rises out of the box.
    setChildIndex(box2, 1);
}

void GiveCardAni3::clear() {
    CardReveal::clear();
    // Otherwise the jolt's callback could still start cardRise() after the clear.
    Tween::killTweensOf(box2);
    box1->setVisible(true);
    box2->setVisible(false);
}

void GiveCardAni3::open() {
    after(BOX_DELAY, {this, &GiveCardAni3::showBox2_1});
}

void GiveCardAni3::showBox2_1() {
    RevealSteps::showBox2_1(*box1, *box2, {this, &GiveCardAni3::cardRise});
}

void GiveCardAni3::announce() {
    box2->setVisible(false);
    after(BANNER_DELAY, {this, &GiveCardAni3::getCard});
}

void GiveCardAni3::getCard() {
    RevealSteps::stamp(*getcard);
    awaitTap();
}

void GiveCardAni3::showNext() {
    clear();
    open();
}

} // namespace brisko
