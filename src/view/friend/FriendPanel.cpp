/*
 * Shows the player's friends with a count above them. PagedList asks for further rows through
 * CG_QUERY_FRIENDS_LIST, and the answer returns through refresh(), which appends it; clear() has
 * to come first when the list is to start anew. The limit and the empty list's text arrive
 * separately through setConstInfo.
 */
#include "view/friend/FriendPanel.h"

#include "components/Theme.h"
#include "components/lists/PagedList.h"
#include "components/lists/Placard.h"
#include "model/locale/LocaleManager.h"
#include "net/SocialityMessages.h"
#include "view/friend/FriendItemRender.h"

namespace brisko {

void FriendPanel::createChildren() {
    setActualSize(Theme::screen.width, Theme::bottomBarArea.y);
    add(Theme::titleBar(tr("friend.title")), {.frame = Theme::topTitleArea});
    add(Theme::panel(Theme::Panel::Glass), {.frame = {Theme::gap, 100, Theme::rowWidth, 80}});
    add(Theme::pictogram("friends"), {.frame = {22, 108, 64, 64}});
    txtFriendNum = add(Theme::label({}, Theme::heading), {.name = "txtFriendNum", .frame = {98, 123, 330}});
    add(Theme::smallButton(tr("friend.addFriend"), {this, [this] { dispatchEvent(GO_SEARCH_PANEL); }},
                           Theme::Tint::Brass),
        {.name = "btnAddFriend", .frame = {446, 110, 170}});

    pages = add<PagedList>(
        {.frame = Theme::tallListArea.below(86)}, "friendList",
        PagedList::PageRequest(this, [](int start) { SocialityCGMessage::CG_QUERY_FRIENDS_LIST(start); }));
    pages->list->rows<FriendItemRender>()->onRender(this, &FriendPanel::setUpRow);
    txtNoFriendTips = pages->emptyGroup->add<Placard>({.name = "groupNoFriendShow"}, "island")->text;
    txtNoFriendTips->setName("txtNoFriendTips");
}

void FriendPanel::setUpRow(FriendItemRender& row) {
    row.setState(FriendItemRender::FRIEND);
}

void FriendPanel::setConstInfo(int maxFriends, const QString& noFriendTips) {
    // The count on show is not redrawn; the new limit appears with the next refresh() or deletion.
    maxFriends_ = maxFriends;
    txtNoFriendTips->setText(noFriendTips);
}

void FriendPanel::clear() {
    txtFriendNum->setText(tr("friend.frinedNum", " ", " "));
    pages->clear();
}

void FriendPanel::refresh(int total, const List<FriendInfo>& rows) {
    showCount(total);
    pages->append(total, rows);
}

void FriendPanel::deleteFriend(Long userId, int total) {
    if (pages->loaded() == 0)
        return;
    // Counted before the removal: with 4 rows the list goes to its top and keeps 3, with 5 it is
    // not scrolled.
    if (pages->loaded() <= FriendItemRender::ROWS_IN_SIGHT)
        pages->scrollToTop();
    pages->removeFirst(&FriendInfo::userId, userId);
    // If the last loaded row goes while total is 12, there are still friends to load, so the empty
    // notice is not shown.
    if (pages->loaded() == 0 && total == 0)
        pages->showEmpty();
    showCount(total);
}

void FriendPanel::showCount(int total) {
    txtFriendNum->setText(tr("friend.frinedNum", total, maxFriends_));
}

} // namespace brisko
