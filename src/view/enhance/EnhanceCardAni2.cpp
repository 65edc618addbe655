/*
 * Runs the feeding animation as a chain of steps, each started by a timer, a bar event or the end
 * of a tween. The caller sets both cards and the level type, calls showOverlay and then play. A
 * plain feeding goes from the bar run to the banner, while a level-up puts the rising emblem
 * between them. Only the banner makes the screen closable, and the tap then stops what is left and
 * closes the reveal.
 */
#include "view/enhance/EnhanceCardAni2.h"

#include "components/effects/HintPulse.h"
#include "components/effects/Pivot.h"
#include "model/locale/LocaleManager.h"
#include "platform/tween/Tween.h"
#include "services/sound/SoundManager.h"
#include "shell/AppLoader.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

using namespace UpgradeKit;

namespace {

constexpr int LIMIT_BREAK = 1;
constexpr Box CARD_CENTRE{320, 390};
constexpr Milliseconds BAR_RUN = 1000;
constexpr QPointF EMBLEM_START{320, 800};
constexpr double EMBLEM_RISE = 200;

void playSound(const QString& name) {
    SoundManager::getInstance().playEffectSound(name);
}

} // namespace

void EnhanceCardAni2::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::screenBackground(artKey("feeding/backdrop.jpg")));
    cardrotations = {
        add(pivoted(artKey("feeding/rays.png"), {900, 900}), {.name = "cardrotation", .frame = CARD_CENTRE}),
        add(pivoted(artKey("feeding/ring.png"), {660, 660}), {.name = "cardrotation1", .frame = CARD_CENTRE}),
        add(pivoted(artKey("feeding/sparks.png"), {720, 720}), {.name = "cardrotation2", .frame = CARD_CENTRE}),
    };
    cardinfo = add<CardPicNew>({.name = "cardinfo", .frame = {100, 110}});
    sparks = add(pivoted(artKey("feeding/sparks.png"), {720, 720}), {.frame = CARD_CENTRE, .alpha = 0});
    levelup = add(pivoted(artKey("feeding/levelUp.png"), {300, 220}), {.name = "levelup", .visible = false});
    enhanceOver = add<Group>({.name = "enhanceOver", .frame = {320, 780}, .visible = false});
    typeImage = enhanceOver->add(Theme::picture(), {.name = "typeImage", .frame = {-260, -75}});
    touchclose = add(Theme::label(tr("EnhanceLayer.touchClose"), Theme::heading.centered()),
                     {.name = "touchclose", .frame = {120, 876, 400}});
    // Added last, so that it lies over the other parts and catches a tap anywhere it covers.
    mask1 = add(tapCatcher({this, &EnhanceCardAni2::onTap}), {.name = "mask1"});
}

void EnhanceCardAni2::creationCompleteHandler() {
    pulseHint(touchclose);
}

// The old card is shown at once, because a level-up starts by filling this card's bar.
void EnhanceCardAni2::setCardInfo(const Shared<CardData>& card) {
    oldCardInfo_ = card;
    cardinfo->setVisible(true);
    cardinfo->show(card);
}

void EnhanceCardAni2::setLevelType(int type) {
    typeImage->setSource(type == LIMIT_BREAK ? "Art('taskAssets/givecardani/上限突破.png')"
                                             : "Art('taskAssets/givecardani/强化完成1.png')");
}

// Taps are blocked here, and showBanner allows them again once the outcome is on screen.
void EnhanceCardAni2::showOverlay() {
    AppLoader& loader = AppLoader::getInstance();
    loader.openReveal(loader.con2);
    setVisible(true);
    setClosable(false);
}

// Sets full opacity in one step; nothing is faded here.
void EnhanceCardAni2::appFadeOut() {
    AppLoader::getInstance().con->setAlpha(1);
}

void EnhanceCardAni2::play() {
    appFadeOut();
    AppLoader::getInstance().con2->setVisible(true);
    playSound("enhanceZhaPai.mp3");
    // Must precede the new steps, since it would cancel and hide them too.
    cancelSteps();
    drawInSparks();
    if (levelUp_)
        playLevelUp();
    else
        playPlain();
}

// The next step can be waiting in the timer, in the bar listener or in a tween, so all three are
// dropped. Otherwise a step of an earlier run could bring up its banner in the middle of a new
// one. The parts are hidden as well, and each step shows its own again.
void EnhanceCardAni2::cancelSteps() {
    timerID_.cancel();
    cardinfo->removeEventListener(CardPic::BAR_TWEEN_OVER, this, &EnhanceCardAni2::raiseEmblem);
    for (Group* part : {cardrotations[0], cardrotations[1], cardrotations[2], levelup, enhanceOver}) {
        Tween::killTweensOf(part);
        part->setVisible(false);
    }
}

// The start values are reset on each run because the last one left the sparks small, turned and
// transparent. They shrink from 1.6 to 0.1 within a second while fading out.
void EnhanceCardAni2::drawInSparks() {
    sparks->setScale(1.6);
    sparks->setRotation(0);
    sparks->setAlpha(1);
    Tween::to(sparks, 1, {.scale = 0.1, .rotation = 120, .ease = Ease::InOut});
    Tween::to(sparks, 1, {.alpha = 0, .ease = Ease::StrongIn});
}

void EnhanceCardAni2::playPlain() {
    cardinfo->show(newCardInfo_);
    // The new card is already shown, so the bar is given the old card's ratio to start from. That
    // needs the old card and its client info to be set.
    cardinfo->tweenBarCurrentToNew(CardPic::expRatio(*oldCardInfo_->cardEntityClientInfo));
    // The banner waits 1000 ms on a timer here, not on the bar's own event.
    timerID_ = Scheduler::callLater(BAR_RUN, {this, &EnhanceCardAni2::showBanner});
}

// The old card stays in view while its bar fills to 100; the new card replaces it in raiseEmblem.
void EnhanceCardAni2::playLevelUp() {
    cardinfo->tweenBarCurrentTo100();
    cardinfo->addEventListener(CardPic::BAR_TWEEN_OVER, this, &EnhanceCardAni2::raiseEmblem);
}

void EnhanceCardAni2::raiseEmblem() {
    // Taken off before the second bar run, so that its end can't raise the emblem again.
    cardinfo->removeEventListener(CardPic::BAR_TWEEN_OVER, this, &EnhanceCardAni2::raiseEmblem);
    cardinfo->show(newCardInfo_);
    cardinfo->tweenBar0ToCurrent();
    levelup->setVisible(true);
    levelup->setPosition(EMBLEM_START);
    levelup->setScale(0.2);
    // The emblem climbs from y 800 to 600 in 1.5 seconds, growing from 0.2 to 1.5, and the banner
    // follows when it arrives.
    Tween::to(levelup, 1.5, {.y = EMBLEM_START.y() - EMBLEM_RISE, .scale = 1.5})
        .then(this, &EnhanceCardAni2::showBanner);
    playSound("enhanceLevelUp.mp3");
}

void EnhanceCardAni2::showBanner() {
    levelup->setVisible(false);
    playSound("enhanceOver.mp3");
    enhanceOver->setVisible(true);
    enhanceOver->setRotation(0);
    // Starts at four times its size and drops to normal in 0.3 seconds, like a stamp.
    enhanceOver->setScale(4);
    Tween::to(enhanceOver, 0.3, {.scale = 1});
    spreadGlory();
    setClosable(true);
}

void EnhanceCardAni2::spreadGlory() {
    // The sign changes for each part, giving 40, -40 and 40 degrees, so neighbouring layers unwind
    // in opposite directions.
    double turn = 40;
    for (Group* part : cardrotations) {
        part->setVisible(true);
        part->setScale(0.5);
        part->setRotation(turn);
        Tween::to(part, 1.6, {.scale = 1, .rotation = 0, .ease = Ease::StrongOut});
        turn = -turn;
    }
}

void EnhanceCardAni2::setClosable(bool closable) {
    mask1->setVisible(closable);
    touchclose->setVisible(closable);
}

// The steps are cancelled before the reveal closes, so none of them fires on a closed screen.
void EnhanceCardAni2::onTap() {
    clear();
    appFadeOut();
    AppLoader& loader = AppLoader::getInstance();
    loader.closeReveal(loader.con2);
    removeOverlay();
}

void EnhanceCardAni2::clear() {
    cancelSteps();
    cardinfo->hide();
}

} // namespace brisko
