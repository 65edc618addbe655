/*
 * Shows a boss's attackers and lets the player invite friends against it. The caller of show also
 * has to send the request for the attackers, since show only records the origin and makes the page
 * visible. The answer reaches showAttackers, which fills the header and the list and stores the
 * boss's id for the later commands. Going back sends a request as well, and RaidLayer turns to the
 * next page when that is answered.
 */
#include "view/raid/RaidInvite.h"

#include "components/Theme.h"
#include "components/figures/Gauge.h"
#include "components/lists/Placard.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/PowerenemyMessages.h"
#include "services/ResourcePath.h"
#include "shell/ViewManager.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/raid/RaidInviteRander.h"
#include "view/raid/RaidLayer.h"

namespace brisko {

void RaidInvite::createChildren() {
    // Reads the id at the tap, so the invitation is for the boss of the latest answer.
    const auto inviteAll = [this] { PowerenemyCGMessage::CG_INVITE_ALL_FRIEND(bossID_); };

    add(Theme::titleBar(tr("RaidLayer.attackers"), {this, &RaidInvite::goBack}));
    add(Theme::panel(Theme::Panel::Navy), {.frame = {8, 200, Theme::rowWidth, 134}});
    bossphoto = add<DownloadImage>({.name = "bossphoto", .frame = {36, 222, 90, 90}});
    bosstitle =
        add(Theme::label({}, Theme::heading.colored(Theme::brass)), {.name = "bosstitle", .frame = {142, 224, 460}});
    life = add<Gauge>({.frame = {144, 272, 456, 32}}, "raidAssets/smallLife", "lifebar", 2);
    bosslife = add(Theme::label({}, Theme::figure.colored(Theme::white).centered()),
                   {.name = "bosslife", .frame = {144, 273, 456}});
    add<AdvanceScroller>({.name = "scoller", .frame = Theme::listArea.below(140).above(84)})
        ->add(Theme::list(), {.name = "cardlist"})
        ->rows<RaidInviteRander>()
        ->setDataProvider(invitelist_);
    nobody = add<Placard>({.name = "nobody", .frame = {70, 394}, .visible = false}, "cannon", tr("RaidLayer.nobody"));
    add(Theme::button(tr("RaidLayer.inviteAll"), {this, inviteAll}, Theme::Tint::Brass),
        {.name = "allinvite", .frame = {180, 778, 280}});
    // Added after the list and the buttons, so it opens in front of them; the rows reach it
    // through this public member.
    addfriend = add<LeaveWordPanel>({.name = "addfriend", .visible = false});
    mediator_.initialized(this);
}

void RaidInvite::show(Origin origin) {
    incomeflag_ = origin;
    addfriend->setVisible(false); // The player may have left by the bottom bar while it was open.
    setVisible(true);
}

BusInterests RaidInvite::listResponderinterests() const {
    return {ApplicationCMD::GC_POWER_ENEMY_BATTLE_LIST};
}

void RaidInvite::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_POWER_ENEMY_BATTLE_LIST, this, &RaidInvite::showAttackers);
}

void RaidInvite::showAttackers(const Shared<PowerEnemyBaseInfo>& boss, const List<PowerEnemyAttackInfo>& attackers) {
    bosstitle->setText(tr("RaidLayer.inviteBoss", boss->bossName, bossLevelText(boss->bossLevel, boss->maxLevel)));
    bosslife->setText(tr("RaidLayer.life", boss->curHp, boss->maxHp));
    life->setFigures(boss->curHp, boss->maxHp);
    bossphoto->setSource(ResourcePath::getSmallCard(boss->bigItemIcon));
    // Both the invitation to all friends and the way back to the boss panel depend on this id.
    bossID_ = boss->powerEnemyId;
    invitelist_->setSource(attackers);
    nobody->setVisible(attackers.empty());
}

void RaidInvite::goBack() {
    // Resets the origin as it is read. RaidLayer can also bring up this page on an answer alone,
    // without show, and a leftover BOSS_PANEL would then lead back to a boss panel the player had
    // not come from.
    if (std::exchange(incomeflag_, ELSEWHERE) == BOSS_PANEL)
        PowerenemyCGMessage::CG_POWER_ENEMY_PANEL(bossID_, ViewManager::getInstance().currentView());
    else
        PowerenemyCGMessage::CG_POWER_ENEMY_LIST();
    setVisible(false);
}

} // namespace brisko
