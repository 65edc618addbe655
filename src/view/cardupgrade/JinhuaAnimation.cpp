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
constexpr Box MEETING_PLACE{180, 130};
constexpr Box HELP_MEETING_PLACE{220, 240};

Tween fadeIn(Component* part) {
    part->setVisible(true);
    return Tween::to(part, STEP, {.alpha = 1});
}

} // namespace

void JinhuaAnimation::createChildren() {
    aniBG_ = add(Theme::screenBackground(artKey("darkness.jpg")), {.name = "aniBG"});
    cards = add<Group>();
    halo_ = add(pivoted(artKey("evolvedHalo.png"), {640, 640}), {.frame = {320, 320}});
    resultcardpic_ = add(face(), {.name = "resultcardpic", .frame = MEETING_PLACE});
    mainGlow_ = add(picture("mainGlow.png"), {.name = "mainGlow"});
    materialGlow_ = add(picture("materialGlow.png"), {.name = "materialGlow"});
    materialGlow_->setBlendMode(BlendMode::Add);
    helpGlow_ = add(picture("helpGlow.png"), {.name = "helpGlow"});
    aniBG2_ = add(tapCatcher({this, &JinhuaAnimation::close}), {.name = "aniBG2"});
    resultgroup_ = add<JinhuaResult>({.name = "resultgroup"}, Theme::OnTap{this, &JinhuaAnimation::close});
}

void JinhuaAnimation::reset() {
    Tween::killTweensOf(cards);
    cards->setAlpha(1);
    cards->setMouseChildren(true);
    for (Component* part : std::initializer_list<Component*>{aniBG_, aniBG2_, halo_, mainGlow_, materialGlow_,
                                                             helpGlow_, resultcardpic_, resultgroup_}) {
        Tween::killTweensOf(part);
        part->setAlpha(0);
        part->setVisible(false);
    }
    mainGlow_->move(MAIN_SLOT.x, MAIN_SLOT.y);
    materialGlow_->move(MATERIAL_SLOT.x, MATERIAL_SLOT.y);
    helpGlow_->move(HELP_SLOT.x, HELP_SLOT.y);
}

void JinhuaAnimation::play(const Shared<CardData>& evolved, const HeroCardAttrData& before,
                           const HeroCardAttrData& after, bool withHelpCard) {
    reset();
    withHelpCard_ = withHelpCard;
    resultcardpic_->show(evolved);
    resultgroup_->compare(before, after);
    cards->setMouseChildren(false);
    fadeIn(aniBG_).then(this, &JinhuaAnimation::glowIn);
}

void JinhuaAnimation::glowIn() {
    Tween::to(cards, STEP, {.alpha = 0});
    fadeIn(mainGlow_);
    fadeIn(materialGlow_);
    fadeIn(helpGlow_).then(this, &JinhuaAnimation::moveTogether);
    helpGlow_->setVisible(withHelpCard_);
}

void JinhuaAnimation::moveTogether() {
    aniBG2_->setVisible(true);
    SoundManager::getInstance().playEffectSound("jinhua.wav");
    Tween::to(mainGlow_, STEP, {.x = MEETING_PLACE.x});
    Tween::to(materialGlow_, STEP, {.x = MEETING_PLACE.x});
    Tween::to(helpGlow_, STEP, {.x = HELP_MEETING_PLACE.x, .y = HELP_MEETING_PLACE.y})
        .then(this, &JinhuaAnimation::glowOut);
}

void JinhuaAnimation::glowOut() {
    for (Component* glow : {mainGlow_, materialGlow_, helpGlow_})
        Tween::to(glow, STEP, {.alpha = 0});
    halo_->setScale(0.4);
    halo_->setRotation(-60);
    fadeIn(halo_);
    Tween::to(halo_, 2 * STEP, {.scale = 1, .rotation = 0});
    fadeIn(resultcardpic_).then(this, &JinhuaAnimation::showResult);
}

void JinhuaAnimation::showResult() {
    fadeIn(resultgroup_);
    onResult();
}

} // namespace brisko
