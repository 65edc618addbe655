/*
 * Draws one raid boss from the record the server sends, sends the attack commands and leads the
 * player through what follows a battle. An answer for the panel goes through open, which stores
 * the screen to return to before it draws; an update goes to draw alone. Rewards and the awakened
 * boss are merely stored when they arrive. RAID_BATTLE_CLOSE_REWARD then starts the reveal, and
 * closing the reveal runs bossAwakenani, which either starts two chained tweens and a fresh
 * request for the panel, or leaves.
 */
#include "view/raid/RaidBoss.h"

#include "components/Theme.h"
#include "components/cards/CardArt.h"
#include "components/figures/Gauge.h"
#include "components/figures/PlayerInfoFace.h"
#include "framework/ui/controls/Alert.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CardTypes.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "shell/AppLoader.h"
#include "shell/ViewManager.h"
#include "view/raid/RaidBossChange.h"
#include "view/raid/RaidBossList.h"
#include "view/raid/RaidInvite.h"
#include "view/raid/RaidLayer.h"
#include "view/reveal/GiveCardAni3.h"

#include <algorithm>
#include <limits>

namespace brisko {
namespace {

constexpr double SWELL_SECONDS = 1;
constexpr double SWOLLEN_SCALE = 2;
// Bounds the seconds so that their product with ONE_SECOND in draw still fits an int. At 1000
// milliseconds to the second the bound is 2147483, whereas 3000000 seconds would need 3000000000,
// beyond the int's 2147483647.
constexpr int LONGEST_COUNTDOWN_SECONDS = std::numeric_limits<int>::max() / TimerLabel::ONE_SECOND;

// The reveal and the tweens can end after the player has gone to another screen, so revealRewards
// and finishAwakening ask this before they show anything.
bool raidIsCurrent() {
    return ViewManager::getInstance().currentView() == ViewType::RAID;
}

} // namespace

void RaidBoss::createChildren() {
    // Opaque, because the attackers' page is shown beneath it until the answer for that page has come.
    add(Theme::screenBackground(RaidLayer::SCENE));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    TitleBar* bar = add(Theme::titleBar({}, {this, &RaidBoss::leave}));
    bar->back->setName("backbt");
    // The title bar is made with an empty title, which draw fills with the boss's name.
    bossname = bar->title;
    bossname->setName("bossname");
    life = add<Gauge>({.frame = {40, 202, 560, 44}}, "raidAssets/life", "lifebar", 8);
    bosslife = add(Theme::label({}, Theme::figure.colored(Theme::white).centered()),
                   {.name = "bosslife", .frame = {40, 209, 560}});
    add(Theme::picture("Art('raidAssets/pennant.png')"), {.frame = {6, 272}});
    bosslv = add(Theme::label({}, Theme::figure.centered()), {.name = "bosslv", .frame = {12, 304, 108}});
    bosstype = add(Theme::label({}, Theme::title.sized(40)), {.name = "bosstype", .frame = {26, 400, 80}});
    add(Theme::panel(Theme::Panel::Glass), {.frame = {160, 722, 320, 46}});
    reflushLabel = add<TimerLabel>({.name = "reflushLabel", .frame = {160, 730, 320}});
    addButtons();
    addPortrait();
    juexing = add<RaidBossChange>({.name = "juexing", .frame = Theme::screen, .visible = false});

    Theme::apply(Theme::figure.centered(), *reflushLabel);
    reflushLabel->setLabel(tr("RaidLayer.escapesIn"));
    reflushLabel->setAutoStart(true);
    reflushLabel->addEventListener(Event::COMPLETE, this, &RaidBoss::announceEscape);
    reveal_ = AppLoader::animationIn<GiveCardAni3>(AppLoader::getInstance().con4);
    reveal_->onClosed = {this, &RaidBoss::bossAwakenani};
    // Comes last, so that the widgets which the handlers write to exist before a notice can
    // arrive.
    mediator_.initialized(this);
}

void RaidBoss::addButtons() {
    // The attack commands read raidBOSSID_ at the tap, not when the buttons are made, so they
    // follow whichever boss was drawn last or has just awakened.
    const auto attack = [this] { PowerenemyCGMessage::CG_POWER_ENEMY_ATTACK(raidBOSSID_); };
    const auto attackWithAll = [this] { PowerenemyCGMessage::CG_POWER_ENEMY_WHOLE_ATTACK(raidBOSSID_); };
    const auto refill = [] { PowerenemyCGMessage::CG_FILL_KILL(); };

    add(Theme::pictureButton("Art('raidAssets/attackers.png')", {this, &RaidBoss::showAttackers}),
        {.name = "reportbt", .frame = {518, 272}});
    add(Theme::pictureButton("Art('raidAssets/refill.png')", {this, refill}),
        {.name = "energybt", .frame = {518, 404}});
    add(Theme::button(tr("RaidLayer.attack"), {this, attack}, Theme::Tint::Brass),
        {.name = "attbt", .frame = {60, 778, 240}});
    add(Theme::button(tr("RaidLayer.wholeAttack"), {this, attackWithAll}, Theme::Tint::Red),
        {.name = "allattbt", .frame = {340, 778, 240}});
}

void RaidBoss::addPortrait() {
    bossspirte = add<Group>({.name = "bossspirte", .frame = {320, 486}, .touchable = false});
    // An offset of half the size, 161 of 322 and 207 of 414, puts the picture's centre on the
    // group's origin, so that scaling the group swells it from the middle. The frame is in the
    // same group and scales with it.
    bossimage = bossspirte->add<DownloadImage>({.name = "bossimage", .frame = {-161, -207, 322, 414}});
    bossboard = bossspirte->add(Theme::picture(), {.name = "bossboard", .frame = {-200, -240}});
}

BusInterests RaidBoss::listResponderinterests() const {
    return {ApplicationCMD::GC_POWER_ENEMY_PANEL,  ApplicationCMD::GC_AWAKE_POWER_ENEMY_PANEL,
            ApplicationCMD::GC_POWER_ENEMY_DEATH,  ApplicationCMD::RAID_BATTLE_CLOSE_REWARD,
            ApplicationCMD::GC_POWER_ENEMY_REWARD, ApplicationCMD::GC_UPDATE_POWER_ENEMY_PANEL};
}

void RaidBoss::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_POWER_ENEMY_PANEL, this, &RaidBoss::open);
    notice.on(ApplicationCMD::GC_AWAKE_POWER_ENEMY_PANEL, this, &RaidBoss::expectAwakening);
    notice.on(ApplicationCMD::GC_POWER_ENEMY_DEATH, this, &RaidBoss::leave);
    notice.on(ApplicationCMD::RAID_BATTLE_CLOSE_REWARD, this, &RaidBoss::revealRewards);
    notice.on(ApplicationCMD::GC_POWER_ENEMY_REWARD, this, &RaidBoss::keepRewards);
    notice.on(ApplicationCMD::GC_UPDATE_POWER_ENEMY_PANEL, this, &RaidBoss::draw);
}

void RaidBoss::show(int origin) {
    exlayer_ = origin;
    setVisible(true);
    setBulletinVisible(false);
}

void RaidBoss::open(int origin, const Shared<PowerEnemyBaseInfo>& boss) {
    show(origin);
    draw(boss);
}

void RaidBoss::draw(const Shared<PowerEnemyBaseInfo>& boss) {
    raidBOSSID_ = boss->powerEnemyId;
    // Set before the countdown, whose end reads it. A boss with 0 life and 30 seconds left gives
    // false, so the end of its countdown raises no alert.
    mayEscape_ = boss->curHp > 0 && boss->escpaeTime > 0;
    life->setFigures(boss->curHp, boss->maxHp);
    bosslife->setText(tr("RaidLayer.life", boss->curHp, boss->maxHp));
    // The record counts in seconds. The clamp turns a negative time into 0 and has to come before
    // the multiplication, since a product that had already overflowed could not be repaired.
    reflushLabel->setMs(std::clamp(boss->escpaeTime, 0, LONGEST_COUNTDOWN_SECONDS) * TimerLabel::ONE_SECOND);
    bossname->setText(boss->bossName);
    bosslv->setText("LV: " + bossLevelText(boss->bossLevel, boss->maxLevel));
    bosstype->setText(CardArt::nameOf(AttributeType::table, boss->attribute));
    drawPortrait(*boss, boss->awakeKind == 1);
}

void RaidBoss::drawPortrait(const PowerEnemyBaseInfo& boss, bool awakened) {
    bossimage->setSource(ResourcePath::getBigCard(boss.bigItemIcon));
    bossboard->setSource(awakened ? "Art('raidAssets/未标题-1.png')" : "Art('raidAssets/战斗boss框.png')");
}

void RaidBoss::leave() {
    // An awakening that ran on would open the panel again.
    Tween::killTweensOf(bossspirte);
    // Killing the tween leaves the group at whatever size it had reached, and the next boss would
    // appear at that size.
    bossspirte->setScale(1);
    setVisible(false);
    // When the panel was opened from within the raid screen, the current view stays the same and
    // only the page changes; show also asks for a fresh list. Any other origin is a view to switch
    // to.
    if (exlayer_ == ViewType::RAID)
        RaidLayer::instance().raidbosspanel->show();
    else
        ViewManager::getInstance().setCurrentView(exlayer_);
    setBulletinVisible(true);
}

void RaidBoss::showAttackers() {
    setBulletinVisible(true);
    // BOSS_PANEL makes that page's back button ask for this panel again. This page stays in front
    // until RaidLayer hides it on the answer to the request below.
    RaidLayer::instance().raidinvitepanel->show(RaidInvite::BOSS_PANEL);
    PowerenemyCGMessage::CG_POWER_ENEMY_BATTLE_LIST(raidBOSSID_);
}

void RaidBoss::announceEscape() {
    // The flag is read first and so is spent even when the page is hidden: one draw leads to one
    // alert at most, and an end that passed unseen is not announced later.
    if (std::exchange(mayEscape_, false) && visible() && stage())
        Alert::show(tr("RaidLayer.BOSSescape"), {}, Alert::OK, {this, &RaidBoss::leave});
}

void RaidBoss::revealRewards() {
    if (!raidIsCurrent())
        return;
    reveal_->showOverlay();
    // Moves the stored cards out and leaves the list empty, so that a later reveal cannot show
    // them a second time.
    reveal_->setCardInfoList(std::exchange(rewardcardlist_, {}));
}

// Nothing changes on the page yet. The old boss stays until the rewards have been closed, when
// bossAwakenani finds the flag.
void RaidBoss::expectAwakening(const Shared<PowerEnemyBaseInfo>& boss) {
    powerEnemyAwakenBaseInfo_ = boss;
    AwakenTag_ = true;
}

void RaidBoss::bossAwakenani() {
    // Clearing the flag as it is read lets one awakening play once; the next closed reveal leaves
    // the page as usual.
    if (std::exchange(AwakenTag_, false))
        Tween::to(bossspirte, SWELL_SECONDS, {.scale = SWOLLEN_SCALE}).then(this, &RaidBoss::takeAwakenedForm);
    else
        leave();
}

void RaidBoss::takeAwakenedForm() {
    // The awakened boss has its own record, so the id changes along with the picture, at the
    // moment of greatest size. Name, level and life still show the old values until the panel's
    // answer is drawn.
    raidBOSSID_ = powerEnemyAwakenBaseInfo_->powerEnemyId;
    drawPortrait(*powerEnemyAwakenBaseInfo_, true);
    Tween::to(bossspirte, SWELL_SECONDS, {.scale = 1}).then(this, &RaidBoss::finishAwakening);
}

void RaidBoss::finishAwakening() {
    // The panel's answer would hide the notice strip of whatever screen the player has gone to.
    if (!raidIsCurrent())
        return;
    juexing->show();
    // Names the raid screen as origin, so leaving the awakened boss leads to the boss list, even
    // if the first form was met on another screen.
    PowerenemyCGMessage::CG_POWER_ENEMY_PANEL(raidBOSSID_, ViewType::RAID);
}

} // namespace brisko
