/*
 * Draws one player as a list row with the control that suits the row's state. createChildren
 * builds the three controls once, draw fills in the player and setState picks the control, so
 * after creation those two can be called in either order.
 */
#include "view/friend/FriendItemRender.h"

#include "components/Crest.h"
#include "components/Theme.h"
#include "framework/ui/controls/CheckBox.h"
#include "model/locale/LocaleManager.h"
#include "view/friend/CommunionPanel.h"
#include "view/friend/FriendLayer.h"
#include "view/friend/LeaveWordPanel.h"

namespace brisko {

void FriendItemRender::createChildren() {
    // data() is read at the tap, not here, so a row that has since been given another player acts
    // on the present one.
    const auto showActions = [this] { FriendLayer::instance().communionPanel->refresh(data()); };
    const auto apply = [this] { FriendLayer::instance().leaveWordPanel->refresh2({data()->userId}); };

    // Set first, because the background takes its size from width() and height().
    setActualSize(Theme::rowWidth, 168);
    bgFriend = add(Theme::panel(Theme::Panel::Row), {.name = "bgFriend", .frame = {0, 0, width(), height()}});
    crest = add(Theme::picture(), {.frame = {14, 16}});
    txtName = add(Theme::label({}, Theme::heading.sized(28)), {.name = "txtName", .frame = {152, 18, 320}});
    add(Theme::icon(Theme::Icon::Level), {.frame = {152, 64, Theme::smallIcon, Theme::smallIcon}});
    txtLevel = add(Theme::label({}, Theme::figure), {.name = "txtLevel", .frame = {190, 66, 260}});
    add(Theme::panel(Theme::Panel::Inset), {.frame = {148, 106, 460, 48}});
    add(Theme::icon(Theme::Icon::Attack), {.frame = {158, 113, Theme::smallIcon, Theme::smallIcon}});
    txtAttack = add(Theme::label(), {.name = "txtAttack", .frame = {196, 115, 180}});
    add(Theme::icon(Theme::Icon::Armor), {.frame = {382, 113, Theme::smallIcon, Theme::smallIcon}});
    txtArmor = add(Theme::label(), {.name = "txtArmor", .frame = {420, 115, 180}});

    btnCommunion = add(Theme::smallButton(tr("friend.communion"), {this, showActions}),
                       {.name = "btnCommunion", .frame = {478, 32}});
    // Lies in the same place as btnCommunion, which works because setState shows at most one of
    // them.
    btnInvite = add(Theme::smallButton(tr("friend.invite"), {this, apply}, Theme::Tint::Brass),
                    {.name = "btnInvite", .frame = {478, 32}});
    btnSelected = add<CheckBox>({.name = "btnSelected", .frame = {524, 28}});
    // Widens the touch area beyond the box: from 524 - 16 = 508 to 604 across the row, and from 28
    // - 12 = 16 to 104 down it.
    btnSelected->setHitArea(QRectF(-16, -12, 96, 88));
    // Comes after the three controls, since it sets the visibility of each.
    setState(FRIEND);
}

void FriendItemRender::draw(const FriendInfo& player) {
    crest->setSource(crestOf(player.userId));
    txtName->setText(player.name);
    txtLevel->setText(tr("friend.level", player.level));
    txtAttack->setText(tr("friend.attack", player.groupAttack));
    txtArmor->setText(tr("friend.armor", player.groupArmor));
}

void FriendItemRender::setState(int state) {
    // A state outside the range leaves the row unchanged; without this check it would hide all
    // three controls.
    if (state < FRIEND || state > HELPER)
        return;
    btnCommunion->setVisible(state == FRIEND);
    btnInvite->setVisible(state == STRANGER);
    btnSelected->setVisible(state == HELPER);
}

} // namespace brisko
