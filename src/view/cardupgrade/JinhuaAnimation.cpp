/*
 * Plays the evolution as a chain of tweens, in which each step hangs the next one on one of its
 * own tweens. From play() the screen darkens, the cards give way to lights, the lights meet, and
 * the evolved card and its figures fade in. With four steps of 0.5 seconds, showResult comes after
 * about 2 seconds. reset() gives every part its starting state and has to come before each run,
 * which play() sees to itself.
 */
#include "view/cardupgrade/JinhuaAnimation.h"

#include "components/effects/Pivot.h"
#include "platform/tween/Tween.h"
#include "services/sound/SoundManager.h"
#include "view/cardupgrade/JinhuaResult.h"
#include "view/cardupgrade/UpgradeKit.h"

namespace brisko {

using namespace UpgradeKit;

namespace {

/// Seconds.
constexpr double STEP = 0.5;
// The main and material lights start at y 130 as well, so they only move sideways, from x 18 and x
// 345 to x 180.
constexpr Box MEETING_PLACE{180, 130};
constexpr Box HELP_MEETING_PLACE{220, 240};

// Expects a part at alpha 0, as reset() leaves it. The tween is returned so that the caller can
// hang the next step on it.
Tween fadeIn(Component* part) {
    part->setVisible(true);
    return Tween::to(part, STEP, {.alpha = 1});
}

} // namespace

void JinhuaAnimation::createChildren() {
    aniBG = add(Theme::screenBackground(artKey("darkness.jpg")), {.name = "aniBG"});
    cards = add<Group>();
    halo = add(pivoted(artKey("evolvedHalo.png"), {640, 640}), {.frame = {320, 320}});
    resultcardpic = add(face(), {.name = "resultcardpic", .frame = MEETING_PLACE});
    mainGlow = add(picture("mainGlow.png"), {.name = "mainGlow"});
    materialGlow = add(picture("materialGlow.png"), {.name = "materialGlow"});
    materialGlow->setBlendMode(BlendMode::Add);
    helpGlow = add(picture("helpGlow.png"), {.name = "helpGlow"});
    // Lies over the cards and lights but under the result, whose button must still get its own
    // taps.
    aniBG2 = add(tapCatcher({this, &JinhuaAnimation::close}), {.name = "aniBG2"});
    resultgroup = add<JinhuaResult>({.name = "resultgroup"}, Theme::OnTap{this, &JinhuaAnimation::close});
}

void JinhuaAnimation::reset() {
    Tween::killTweensOf(cards);
    cards->setAlpha(1);
    cards->setMouseChildren(true);
    for (Component* part : std::initializer_list<Component*>{aniBG, aniBG2, halo, mainGlow, materialGlow, helpGlow,
                                                             resultcardpic, resultgroup}) {
        // A tween left alive would go on changing the values that are set here.
        Tween::killTweensOf(part);
        part->setAlpha(0);
        part->setVisible(false);
    }
    mainGlow->move(MAIN_SLOT.x, MAIN_SLOT.y);
    materialGlow->move(MATERIAL_SLOT.x, MATERIAL_SLOT.y);
    helpGlow->move(HELP_SLOT.x, HELP_SLOT.y);
}

void JinhuaAnimation::play(const Shared<CardData>& evolved, const HeroCardAttrData& before,
                           const HeroCardAttrData& after, bool withHelpCard) {
    reset();
    withHelpCard_ = withHelpCard;
    resultcardpic->show(evolved);
    resultgroup->compare(before, after);
    // The faces take no taps until reset(), so no info panel opens in the middle of the animation.
    cards->setMouseChildren(false);
    fadeIn(aniBG).then(this, &JinhuaAnimation::glowIn);
}

void JinhuaAnimation::glowIn() {
    Tween::to(cards, STEP, {.alpha = 0});
    fadeIn(mainGlow);
    fadeIn(materialGlow);
    fadeIn(helpGlow).then(this, &JinhuaAnimation::moveTogether);
    // The light fades in even without an auxiliary card, because the next step hangs on its tween.
    // fadeIn makes it visible, so it can be hidden only afterwards.
    helpGlow->setVisible(withHelpCard_);
}

void JinhuaAnimation::moveTogether() {
    // From here, about one second after the start, a tap anywhere closes the animation.
    aniBG2->setVisible(true);
    SoundManager::getInstance().playEffectSound("jinhua.wav");
    Tween::to(mainGlow, STEP, {.x = MEETING_PLACE.x});
    Tween::to(materialGlow, STEP, {.x = MEETING_PLACE.x});
    Tween::to(helpGlow, STEP, {.x = HELP_MEETING_PLACE.x, .y = HELP_MEETING_PLACE.y})
        .then(this, &JinhuaAnimation::glowOut);
}

void JinhuaAnimation::glowOut() {
    for (Component* glow : {mainGlow, materialGlow, helpGlow})
        Tween::to(glow, STEP, {.alpha = 0});
    halo->setScale(0.4);
    halo->setRotation(-60);
    fadeIn(halo);
    // Takes 1 second, twice as long as the fade, so the halo is still growing and turning when the
    // result appears.
    Tween::to(halo, 2 * STEP, {.scale = 1, .rotation = 0});
    fadeIn(resultcardpic).then(this, &JinhuaAnimation::showResult);
}

void JinhuaAnimation::showResult() {
    fadeIn(resultgroup);
    // The group `cards` has faded to alpha 0 by now, so the page can exchange the main card's
    // picture unseen.
    onResult();
}

} // namespace brisko
