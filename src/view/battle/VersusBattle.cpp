/*
 * Plays the versus intro as a chain in which each step starts the next when its clip or tween
 * ends: first clip, photos and light, fade to black, second clip, endBattle(). A subclass supplies
 * the clips and calls take() before startIntro(), because the kept result is handed on only at the
 * end. clear() can break the chain at any point and hides the parts for the next run.
 */
#include "view/battle/VersusBattle.h"

#include "components/DownloadImage.h"
#include "components/effects/SimpleClip.h"
#include "platform/time/Scheduler.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "services/sound/SoundManager.h"
#include "view/battle/BattleArt.h"
#include "view/battle/BattleEnd.h"
#include "view/battle/BattleRecord.h"
#include "view/battle/YuDi.h"

namespace brisko {
namespace {

constexpr Box FIGHT_FRAME{107, 160, 426, 640};
constexpr double PHOTO_SCALE = 0.75;
// Where the photos' centres come to rest: the player's low on the right, the opponent's high on the left.
constexpr QPointF SELF_LANDING{410, 580};
constexpr QPointF ENEMY_LANDING{230, 380};
constexpr double FLY_SECONDS = 0.3;

void showAt(Component& part, double alpha, double scale = 1) {
    part.setVisible(true);
    part.setAlpha(alpha);
    part.setScale(scale);
}

} // namespace

void VersusBattle::createChildren() {
    setActualSize(Theme::screen.width, Theme::screen.height);
    // Later children lie on top: heads above the background, then photos, light, mask and splash.
    // The clips, added in init1(), come above them all, so the second one shows on the black.
    bg = add<DownloadImage>({.name = "bg"}, BattleArt::key("versus.jpg"));
    createHeads();
    groupEnemyPhoto = add<Group>({.name = "groupEnemyPhoto"});
    enemyPhoto = BattleArt::addBigPhoto(*groupEnemyPhoto, "enemyPhoto");
    groupSelfPhoto = add<Group>({.name = "groupSelfPhoto"});
    selfPhoto = BattleArt::addBigPhoto(*groupSelfPhoto, "selfPhoto");
    // The origin sits in the middle of the screen, so scaling the group grows the light from
    // there.
    groupLight = add<Group>({.name = "groupLight", .frame = {Theme::screen.width / 2, Theme::screen.height / 2}});
    light = groupLight->add<DownloadImage>({.name = "light", .frame = {-280, -280}}, BattleArt::key("light.png"));
    light->setBlendMode(BlendMode::Add);
    blackMask = add<Group>({.name = "blackMask"});
    yudi = add<YuDi>({.name = "yudi"});
}

void VersusBattle::init1() {
    // Both creation and startIntro() get here, whichever is first; a second pass would add the
    // clips again.
    if (std::exchange(inited_, true))
        return;
    clips_ = clips();
    if (clips_.pk)
        add(Ref(clips_.pk), {.name = "pk", .frame = Theme::screen, .visible = false});
    if (clips_.fight)
        add(Ref(clips_.fight), {.name = "fight", .frame = FIGHT_FRAME, .visible = false});
    blackMask->graphics().beginFill(0).drawRect(0, 0, width(), height()).endFill();
}

void VersusBattle::take(const BattleRecord& record) {
    result_ = record.result;
    selfPhoto->setSource(ResourcePath::getBigCard(record.selfInfo.photo[0]));
    enemyPhoto->setSource(ResourcePath::getBigCard(record.enemyInfo.photo[0]));
}

void VersusBattle::startIntro() {
    SoundManager::getInstance().playEffectSound("fightYuDi.mp3");
    init1();
    bg->setVisible(true);
    yudi->setVisible(false);
    playClip(clips_.pk, &VersusBattle::onPkEnd);
}

// A null clip runs onEnd at once, inside this call, so a clip that did not load shortens the intro
// but does not stop it.
void VersusBattle::playClip(SimpleClip* clip, void (VersusBattle::*onEnd)()) {
    if (!clip)
        return (this->*onEnd)();
    clip->setVisible(true);
    clip->setAlpha(1);
    clip->overFuncCallBack = {this, onEnd};
    clip->play();
}

void VersusBattle::onPkEnd() {
    // The clip fades for 0.8 seconds while the photos and the light already start beneath it;
    // nothing waits for this fade.
    if (SimpleClip* pk = clips_.pk)
        Tween::to(pk, 0.8, {.alpha = 0}).then(pk, [pk] { pk->setVisible(false); });
    flyIn();
    burstLight();
}

void VersusBattle::flyIn() {
    // With the default margin of zero the groups start with their origins exactly on the lower
    // right and upper left corners.
    groupSelfPhoto->setPosition(QPointF(width(), height()) + flyInMargin());
    groupEnemyPhoto->setPosition(-flyInMargin());
    showAt(*groupSelfPhoto, 0, PHOTO_SCALE);
    showAt(*groupEnemyPhoto, 0, PHOTO_SCALE);
    // Both arrive in the same frame, the opponent's last.
    Tween::to(groupSelfPhoto, FLY_SECONDS,
              {.x = SELF_LANDING.x(), .y = SELF_LANDING.y(), .alpha = 0.7, .ease = Ease::In});
    Tween::to(groupEnemyPhoto, FLY_SECONDS,
              {.x = ENEMY_LANDING.x(), .y = ENEMY_LANDING.y(), .alpha = 0.7, .ease = Ease::In})
        .then(this, &VersusBattle::swellPhotos);
}

void VersusBattle::swellPhotos() {
    const TweenGoal swollen{.scale = 0.8, .alpha = 0.85, .ease = Ease::In};
    Tween::to(groupSelfPhoto, 0.1, swollen);
    Tween::to(groupEnemyPhoto, 0.1, swollen).then(this, &VersusBattle::settlePhotos);
}

void VersusBattle::settlePhotos() {
    for (Group* photo : {groupSelfPhoto, groupEnemyPhoto})
        Tween::to(photo, 0.1, {.scale = PHOTO_SCALE, .alpha = 1, .ease = Ease::In});
}

void VersusBattle::burstLight() {
    showAt(*groupLight, 1, 0);
    // The delay of 0.3 equals FLY_SECONDS, so the light bursts as the photos land. It reaches full
    // size at 0.8 seconds and is gone at 1.3; with the black-out's 0.1 delay and 0.3 fade, fight()
    // runs 1.7 seconds after onPkEnd().
    Tween::to(groupLight, 0.5, {.scale = 1.5, .alpha = 0.8, .delay = 0.3}).then(this, [this] {
        Tween::to(groupLight, 0.5, {.alpha = 0}).then(this, &VersusBattle::blackOut);
    });
}

void VersusBattle::blackOut() {
    showAt(*blackMask, 0);
    Tween::to(blackMask, 0.3, {.alpha = 1, .delay = 0.1}).then(this, &VersusBattle::fight);
}

void VersusBattle::fight() {
    SoundManager::getInstance().playEffectSound("fightLight.mp3");
    playClip(clips_.fight, &VersusBattle::onFightEnd);
}

void VersusBattle::onFightEnd() {
    if (clips_.fight)
        clips_.fight->setVisible(false);
    endBattle(result_);
}

void VersusBattle::clear() {
    Scheduler::cancelAll(this);
    yudi->clear();
    // Both are null until init1() has run.
    for (SimpleClip* clip : {clips_.pk, clips_.fight}) {
        if (clip)
            clip->stop();
    }
    // Every part that is tweened has to be listed, because a tween left running would call the
    // next step of a cancelled intro.
    for (DisplayObject* part : std::initializer_list<DisplayObject*>{bg, yudi, groupSelfPhoto, groupEnemyPhoto,
                                                                     groupLight, blackMask, clips_.pk, clips_.fight}) {
        if (part) {
            Tween::killTweensOf(part);
            part->setVisible(false);
        }
    }
}

} // namespace brisko
