/*
 * Fills the row of one attacker with crest, name, level, damage and number of attacks, and offers
 * an invitation where the record allows it. The invitation opens the LeaveWordPanel that belongs
 * to RaidInvite, so the rows share one panel and depend on the raid screen's page for it.
 */
#include "view/raid/RaidInviteRander.h"

#include "components/Crest.h"
#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/raid/RaidInvite.h"
#include "view/raid/RaidLayer.h"

namespace brisko {

void RaidInviteRander::createChildren() {
    // Both the page and the attacker's id are looked up at the tap, so the id belongs to the
    // record the row holds at that moment.
    const auto apply = [this] { RaidLayer::instance().raidinvitepanel->addfriend->refresh2({data()->attackUserId}); };

    setActualSize(Theme::rowWidth, 168);
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, width(), height()}});
    crest = add(Theme::picture(), {.frame = {14, 16}});
    // The name ends at 152 + 320 = 472, just short of the invite button, which starts at 478.
    invitename = add(Theme::label({}, Theme::heading.sized(28)), {.name = "invitename", .frame = {152, 18, 320}});
    add(Theme::icon(Theme::Icon::Level), {.frame = {152, 64, Theme::smallIcon, Theme::smallIcon}});
    lv = add(Theme::label({}, Theme::figure), {.name = "lv", .frame = {190, 66, 260}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {148, 106, 460, 48}});
    add(Theme::pictogram("flame"), {.frame = {158, 113, Theme::smallIcon, Theme::smallIcon}});
    dam = add(Theme::label(), {.name = "dam", .frame = {196, 115, 206}});
    add(Theme::pictogram("cannon"), {.frame = {406, 113, Theme::smallIcon, Theme::smallIcon}});
    times = add(Theme::label(), {.name = "times", .frame = {444, 115, 156}});
    invitebt = add(Theme::smallButton(tr("friend.invite"), {this, apply}, Theme::Tint::Brass),
                   {.name = "invitebt", .frame = {478, 32}});
}

void RaidInviteRander::draw(const PowerEnemyAttackInfo& attacker) {
    crest->setSource(crestOf(attacker.attackUserId));
    invitename->setText(attacker.attackName);
    lv->setText(tr("RaidLayer.inviteLv", attacker.attackLevel));
    dam->setText(tr("RaidLayer.inviteDam", attacker.attackDamage));
    times->setText(tr("RaidLayer.invitetimes", attacker.attackCount));
    // Set on each draw in both directions, so a row that is given another record does not keep the
    // previous button.
    invitebt->setVisible(attacker.canInvite != 0);
}

} // namespace brisko
