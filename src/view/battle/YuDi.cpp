/*
 * Stages the encounter splash: the photo pops up, then landLettering() brings in the name, figures
 * and banner, and only after a further pause does a tap reach the owner's callback. The steps are
 * chained through tween endings and one scheduled call, which clear() stops. canClick_ is the gate
 * between entrance and tap.
 */
#include "view/battle/YuDi.h"

#include "components/DownloadImage.h"
#include "components/effects/HintPulse.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "view/battle/BattleArt.h"
#include "view/battle/BattleRecord.h"

namespace brisko {
namespace {

// Counted from the banner's landing: 0.2 + 0.1 seconds for the photo, 0.3 for the banner and this
// 0.5 make taps count 1.1 seconds after refresh().
constexpr Milliseconds TAP_DELAY = 500;

} // namespace

void YuDi::createChildren() {
    using BattleArt::addFigure, BattleArt::picture, Theme::Icon;
    constexpr Box banner{-300, -80};
    constexpr Theme::TextStyle figure = Theme::figure.sized(26);

    setActualSize(Theme::screen.width, Theme::screen.height);
    add(picture("encounter.jpg"));
    bmPenXue = add(picture("splash.png"), {.name = "bmPenXue", .frame = {0, 110}});
    groupPhoto = add<Group>({.name = "groupPhoto", .frame = {320, 430}});
    photoImg = BattleArt::addBigPhoto(*groupPhoto, "photoImg");

    groupDelayShow = add<Group>({.name = "groupDelayShow", .frame = {30, 676}});
    groupDelayShow->add(picture("namePlate.png"));
    txtName = groupDelayShow->add(Theme::label({}, Theme::title.colored(Theme::white)),
                                  {.name = "txtName", .frame = {90, 7, 400}});
    txtAttack = addFigure(*groupDelayShow, Icon::Attack, {.name = "txtAttack", .frame = {52, 84, 166}}, figure);
    txtDefence = addFigure(*groupDelayShow, Icon::Armor, {.name = "txtDefence", .frame = {222, 84, 166}}, figure);
    txtHP = addFigure(*groupDelayShow, Icon::Health, {.name = "txtHP", .frame = {392, 84, 180}}, figure);

    groupWenZi = add<Group>({.name = "groupWenZi", .frame = {320, 100}});
    bmDiJiangJiaoZhen = groupWenZi->add(picture("challenger.png"), {.name = "bmDiJiangJiaoZhen", .frame = banner});
    bmJunTuanLaiXi = groupWenZi->add(picture("fleetSighted.png"), {.name = "bmJunTuanLaiXi", .frame = banner});
    bmZhaoYuDiShou = groupWenZi->add(picture("bossSighted.png"), {.name = "bmZhaoYuDiShou", .frame = banner});
    bmTouchToFight = add(picture("touchToFight.png"), {.name = "bmTouchToFight", .frame = {100, 850}});

    addEventListener(MouseEvent::CLICK, this, &YuDi::onTap);
}

void YuDi::creationCompleteHandler() {
    // The pulse is started once and keeps running while the hint is hidden, so clear() leaves it
    // out of the parts whose tweens it kills.
    pulseHint(bmTouchToFight);
}

// Expects the state that clear() leaves: it shows one banner but hides none, so a FLEET banner
// would still show after a later call with BOSS. A type other than FLEET or BOSS gets the
// challenger banner. Mind that defence comes before attack.
void YuDi::refresh(const QString& name, int defence, int attack, int hp, int photo, int type,
                   const Callback<>& overFuncCallBack) {
    txtName->setText(name);
    txtDefence->setText(QString::number(defence));
    txtAttack->setText(QString::number(attack));
    txtHP->setText(QString::number(hp));
    photoImg->setSource(ResourcePath::getBigCard(photo));
    (type == FLEET ? bmJunTuanLaiXi : type == BOSS ? bmZhaoYuDiShou : bmDiJiangJiaoZhen)->setVisible(true);
    overFuncCallBack_ = overFuncCallBack;

    groupPhoto->setVisible(true);
    groupPhoto->setScale(0);
    Tween::to(groupPhoto, 0.2, {.scale = 1.1}).then(this, [this] {
        Tween::to(groupPhoto, 0.1, {.scale = 1}).then(this, &YuDi::landLettering);
    });
}

void YuDi::introduce(const SideInfo& enemy, int type, const Callback<>& overFuncCallBack) {
    // Passes maxHP as the health, and the side's first photo, so the side needs at least one.
    refresh(enemy.name, enemy.defence, enemy.attack, enemy.maxHP, enemy.photo[0], type, overFuncCallBack);
    setVisible(true);
}

void YuDi::landLettering() {
    groupDelayShow->setVisible(true);

    bmPenXue->setVisible(true);
    bmPenXue->setAlpha(0);
    Tween::to(bmPenXue, 0.2, {.alpha = 1, .ease = Ease::In});

    groupWenZi->setVisible(true);
    groupWenZi->setAlpha(0.2);
    groupWenZi->setScale(2);
    Tween::to(groupWenZi, 0.3, {.scale = 1, .alpha = 1, .ease = Ease::In}).then(this, [this] {
        Scheduler::callLater(TAP_DELAY, {this, &YuDi::acceptTaps});
    });
}

void YuDi::acceptTaps() {
    bmTouchToFight->setVisible(true);
    canClick_ = true;
}

// canClick_ stays set after a tap, so the callback has to hide the splash to end further calls.
void YuDi::onTap() {
    if (canClick_)
        overFuncCallBack_();
}

// Leaves the splash itself shown or hidden as it was, and keeps the callback until the next
// refresh().
void YuDi::clear() {
    canClick_ = false;
    Scheduler::cancelAll(this);
    bmTouchToFight->setVisible(false); // It goes on blinking.
    for (Component* part : std::initializer_list<Component*>{groupPhoto, groupDelayShow, bmPenXue, groupWenZi,
                                                             bmDiJiangJiaoZhen, bmJunTuanLaiXi, bmZhaoYuDiShou}) {
        Tween::killTweensOf(part);
        part->setVisible(false);
    }
}

} // namespace brisko
