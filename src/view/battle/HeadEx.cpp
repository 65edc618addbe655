/*
 * Draws one fighter, boss or player's unit, and animates what happens to it. Everything that
 * depends on the kind comes from look(), and setIsBoss() applies it to the children. refresh()
 * sets picture and bar before a battle; during it, attack() and defence() start short effects that
 * remove or reset themselves. A unit has its own bar, while the boss works on one that is passed
 * to refresh(). attackCallBack runs when a unit's punch is over.
 */
#include "view/battle/HeadEx.h"

#include "components/DownloadImage.h"
#include "components/figures/BaseLoadingBar.h"
#include "framework/utils/ColorUtil.h"
#include "model/ids/SkillType.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "view/battle/BattleArt.h"
#include "view/battle/MakeHP.h"

namespace brisko {

/// All that differs between the boss and one of the player's units.
struct HeadEx::Look {
    QSizeF size;
    /// What is seen of the picture.
    Box photo;
    // The height at which the picture is laid out, which may exceed what is seen: the boss's is
    // 553 high but clipped to 442.
    double photoHeight;

    struct {
        const char* picture;
        QPointF position;
        double scale;
    } hit;

    // How a figure of lost or gained hit points moves.
    struct {
        double seconds;
        double startScale;
        double endScale;
        /// To the left, as a share of its width.
        double drift;
        double rise;
    } figure;

    // A skill's name swells from the start scale to the peak, then on to the end scale while its
    // alpha goes to endAlpha.
    struct {
        double startScale;
        double peakScale;
        double endScale;
        double endAlpha;
    } skill;
};

/// The glows of a skill's name, which tell an attack from a defence.
struct HeadEx::Glows {
    Rgb inner;
    Rgb outer;
};

namespace {

constexpr double SIDE = 90;
constexpr Milliseconds FLASH_MS = 80;
constexpr double TINT_ALPHA = 0.3;
constexpr double PUNCH_SECONDS = 0.08;
constexpr Rgb SKILL_COLOR = 0xFFFF00;

/// A skill's name, centred on the origin. Its glow is kept as a picture, so it is drawn larger and scaled down, to stay
/// sharp as it swells.
Ref<Component> skillName(int skill, Rgb innerGlow, Rgb outerGlow) {
    constexpr int DETAIL = 3;
    constexpr Theme::TextStyle style{.size = 20 * DETAIL, .color = SKILL_COLOR, .bold = true};
    const auto holder = make<Component>();
    Label* label = holder->add(Theme::label(SkillType::getString(skill), style));
    label->setFilters({
        GlowFilter{.color = innerGlow, .blurX = 2 * DETAIL, .blurY = 2 * DETAIL, .strength = 2, .inner = true},
        GlowFilter{.color = outerGlow, .blurX = 30 * DETAIL, .blurY = 30 * DETAIL, .strength = 6},
    });
    // The label is measured before it is scaled, hence the division by DETAIL: one 240 wide is
    // moved by -40 and then shown 80 wide, centred on the origin.
    label->move(-label->width() / 2 / DETAIL, -label->height() / 2 / DETAIL);
    label->setScale(1.0 / DETAIL);
    return holder;
}

} // namespace

// Both tables are static, so references into the result stay valid after the call.
const HeadEx::Look& HeadEx::look() const {
    static constexpr Look unit{
        .size = {SIDE, SIDE},
        .photo = {0, 0, SIDE, SIDE},
        .photoHeight = SIDE,
        .hit = {"被击.png", {-27.5, -27.5}, 1},
        .figure = {.seconds = 0.6, .startScale = 0.5, .endScale = 0.8, .drift = 0.3, .rise = 100},
        .skill = {.startScale = 1, .peakScale = 2, .endScale = 3, .endAlpha = 0},
    };
    static constexpr Look boss{
        .size = {472, 490},
        .photo = {20.5, 24, 430, 442},
        .photoHeight = 553,
        .hit = {"BOSS被击.png", {85, 220}, 1.5},
        .figure = {.seconds = 1, .startScale = 1, .endScale = 1.4, .drift = 0.2, .rise = 0.3 * 442},
        .skill = {.startScale = 2, .peakScale = 3.5, .endScale = 5, .endAlpha = 0.3},
    };
    return isBoss_ ? boss : unit;
}

// The order of adding is the order of stacking: the frames lie under the photo, then come the bar,
// the red tint, the hit picture and the figures, with skill names on top.
void HeadEx::createChildren() {
    setActualSize(SIDE, SIDE);
    all = add<Group>({.name = "all"});
    bg1 = all->add(BattleArt::picture("unitFrame.png"), {.name = "bg1", .frame = {-9, -9}});
    bg2 = all->add(BattleArt::picture("bossFrame.png"), {.name = "bg2"});
    photoImg = all->add<DownloadImage>({.name = "photoImg"});
    groupHP = all->add<Group>({.name = "groupHP", .frame = {0, SIDE + 3}});
    groupMask = all->add<Group>({.name = "groupMask"});
    hpNumBG = all->add(Theme::picture(), {.name = "hpNumBG", .alpha = 0});
    groupHPNum = all->add<Group>({.name = "groupHPNum"});
    groupSkill = all->add<Group>({.name = "groupSkill"});

    tint = groupMask->add<Shape>({.name = "tint", .alpha = 0});
    ownBar = groupHP->add<BaseLoadingBar>();
    ownBar->setTrackSkin(BattleArt::key("小血槽.png"));
    ownBar->setBarSkin(BattleArt::key("小血条.png"));
    ownBar->setTrackWidth(SIDE);
    ownBar->petDeadCallBack = {this, &HeadEx::greyPhoto};
    // Has to come last, since it sets up nearly all the children made above, the tint among them.
    setIsBoss(false);
}

// Can be called again at any time after createChildren(), as each setting that depends on the kind
// is written anew and the tint is cleared before it is redrawn.
void HeadEx::setIsBoss(bool isBoss) {
    isBoss_ = isBoss;
    const auto& [size, photo, photoHeight, hit, figure, skill] = look();
    groupHP->setVisible(!isBoss);
    bg1->setVisible(!isBoss);
    bg2->setVisible(isBoss);
    photoImg->move(photo.x, photo.y);
    photoImg->setActualSize(photo.width, photoHeight);
    photoImg->setClipRect(QRectF(0, 0, photo.width, photo.height));
    groupHPNum->setActualSize(size.width(), size.height());
    groupSkill->setActualSize(size.width(), size.height());
    hpNumBG->setSource(BattleArt::key(hit.picture));
    hpNumBG->setPosition(hit.position);
    hpNumBG->setScale(hit.scale);
    tint->graphics().clear().beginFill(ColorUtil::RGB_RED).drawRect(0, 0, size.width(), size.height());
}

void HeadEx::refresh(int photo, int hp, int maxHP, BaseLoadingBar* bossBar) {
    photoImg->setSource(isBoss_ ? ResourcePath::getBigCard(photo) : ResourcePath::getSmallCard(photo));
    const bool fallen = hp <= 0;
    ColorUtil::setGreyed(*photoImg, fallen);
    // A fallen unit gets 0 out of 1, so its bar is empty without having a maximum of 0.
    ownBar->initHP(fallen ? 0 : hp, fallen ? 1 : std::max(maxHP, 0), false);
    bossBar_ = bossBar;
    if (bossBar)
        bossBar->petDeadCallBack = {this, &HeadEx::greyPhoto};
}

void HeadEx::clear() {
    // Comes before the resets, or a punch still under way would go on moving the photo after them.
    Tween::killTweensOf(photoImg);
    photoImg->move(look().photo.x, look().photo.y);
    photoImg->setScale(1);
    photoImg->setAlpha(1);
    photoImg->setSource(nullptr);
    ColorUtil::setGreyed(*photoImg, false);
    ownBar->initHP(0, 1, false);
    groupHPNum->removeChildren();
    groupSkill->removeChildren();
}

// subHP is a signed change: -120 shows a figure, lowers the bar and flashes red, while 120 does
// the same without the flash. A skill of 0 shows no name, and a change of 0 stops after the name.
void HeadEx::defence(int subHP, int skill) {
    if (skill != 0)
        showSkill(skill, {.inner = 0x33FFFF, .outer = 0x0033FF}, 0.25);
    if (subHP == 0)
        return;
    showFigure(subHP);
    // The boss has no bar until refresh() has been given one; without it the figure still rises.
    if (BaseLoadingBar* bar = isBoss_ ? bossBar_.get() : ownBar)
        bar->absoluteHP(subHP);
    if (subHP < 0)
        flash();
}

void HeadEx::attack(int skill) {
    // The time is for one half of the motion, so the name is seen for 0.5 seconds over the boss
    // and 0.6 over a unit.
    showSkill(skill, {.inner = 0xFFFF00, .outer = 0xFF0000}, isBoss_ ? 0.25 : 0.3);
    photoImg->setAlpha(1);
    // The boss does not lunge, so attackCallBack is not run from here for it.
    if (!isBoss_)
        punch();
}

void HeadEx::showSkill(int skill, Glows glows, double seconds) {
    const auto& motion = look().skill;
    Component* name = groupSkill->add(skillName(skill, glows.inner, glows.outer),
                                      {.frame = {groupSkill->width() / 2, groupSkill->height() * 0.7}, .alpha = 0.5});
    name->setScale(motion.startScale);
    // The second half starts from the end of the first, and the name removes itself after it. The
    // motion is captured by value, since the lambda runs after this method has returned.
    Tween::to(name, seconds, {.scale = motion.peakScale, .alpha = 1}).then(name, [name, seconds, motion] {
        Tween::to(name, seconds, {.scale = motion.endScale, .alpha = motion.endAlpha})
            .then(name, &DisplayObject::removeFromParent);
    });
}

void HeadEx::showFigure(int change) {
    const Box& photo = look().photo;
    const auto& motion = look().figure;
    Sprite* figure = groupHPNum->add(MakeHP::Make(change), {.alpha = 0.9});
    figure->setScale(motion.startScale);
    figure->setX(photo.x + (photo.width - figure->width()) / 2);
    // A unit's figure starts at the bottom edge, 90, and rises by 100 to -10, just above the head.
    // The boss's starts in the middle of its photo: one 100 high begins at 24 + 171 = 195.
    figure->setY(isBoss_ ? photo.y + (photo.height - figure->height()) / 2 : SIDE);
    const TweenGoal goal{.x = figure->x() - motion.drift * figure->width(),
                         .y = figure->y() - motion.rise,
                         .scale = motion.endScale,
                         .alpha = 1};
    Tween::to(figure, motion.seconds, goal).then(figure, &DisplayObject::removeFromParent);
}

void HeadEx::flash() {
    tint->setAlpha(TINT_ALPHA);
    hpNumBG->setAlpha(1);
    // A second hit within the 80 ms does not prolong the flash, which ends with the timer of the
    // first.
    if (!flashEnd_.isPending())
        flashEnd_ = Scheduler::callLater(FLASH_MS, {this, &HeadEx::endFlash});
}

void HeadEx::endFlash() {
    tint->setAlpha(0);
    hpNumBG->setAlpha(0);
}

void HeadEx::punch() {
    // Scaling works from the top left corner, so the photo also moves by half its side: at scale 2
    // it spans -45 to 135 and its middle stays at 45. The way back takes as long, and
    // attackCallBack follows 0.16 seconds after the start.
    Tween::to(photoImg, PUNCH_SECONDS, {.x = -SIDE / 2, .y = -SIDE / 2, .scale = 2, .alpha = 0.5}).then(this, [this] {
        Tween::to(photoImg, PUNCH_SECONDS, {.x = 0, .y = 0, .scale = 1, .alpha = 1}).then(attackCallBack);
    });
}

void HeadEx::greyPhoto() {
    ColorUtil::setGreyed(*photoImg, true);
}

} // namespace brisko
