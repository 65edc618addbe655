/*
 * Lists players to befriend and keeps them in players_, which also serves friendList as its data
 * provider. The refresh button, or a search with an empty field, asks for recommendations; a typed
 * name asks for that name. FriendLayer passes the answer to refresh() and, once an application has
 * gone out, calls deleteFriend() to drop that player. A null players_ means that no list has come
 * since clear().
 */
#include "view/friend/SearchPanel.h"

#include "components/Theme.h"
#include "components/WideBackButton.h"
#include "components/lists/Placard.h"
#include "framework/ui/controls/TextInput.h"
#include "model/locale/LocaleManager.h"
#include "net/SocialityMessages.h"
#include "shell/MessageLimit.h"
#include "view/friend/FriendItemRender.h"

#include <algorithm>

namespace brisko {
namespace {

void askForRecommendations() {
    SocialityCGMessage::CG_QUERY_RECOMMEND_FRIENDS_LIST();
}

} // namespace

void SearchPanel::createChildren() {
    setActualSize(Theme::screen.width, Theme::bottomBarArea.y);
    auto* bar = add(Theme::titleBar(tr("friend.addFriend")), {.frame = Theme::topTitleArea});
    addWideBackButton(*bar, "btnBack", {this, [this] { dispatchEvent(GO_FRIEND_PANEL); }});
    btnRefresh = bar->add(Theme::smallButton(tr("friend.refresh"), {this, askForRecommendations}),
                          {.name = "btnRefresh", .frame = {502, 2}});

    add(Theme::panel(Theme::Panel::Glass), {.frame = {Theme::gap, 100, Theme::rowWidth, 80}});
    add(Theme::panel(Theme::Panel::Input), {.frame = {22, 110, 454, 60}});
    add(Theme::pictogram("magnifier"), {.frame = {32, 120, 40, 40}});
    txtSearch = add<TextInput>({.name = "txtSearch", .frame = {80, 110, 386, 60}});
    Theme::apply(Theme::typed, *txtSearch);
    add(Theme::smallButton(tr("friend.search"), {this, &SearchPanel::search}, Theme::Tint::Brass),
        {.name = "btnSearch", .frame = {486, 110}});

    scroller = add<AdvanceScroller>({.name = "scroller", .frame = Theme::tallListArea.below(86)});
    friendList = scroller->add(Theme::list(), {.name = "friendList"});
    friendList->rows<FriendItemRender>()->onRender(this, &SearchPanel::setUpRow);
    nobody =
        add<Placard>({.name = "nobody", .frame = {70, 320}, .touchable = false}, "spyglass", tr("friend.nobodyFound"));
}

void SearchPanel::setUpRow(FriendItemRender& row) {
    row.setState(FriendItemRender::STRANGER);
}

void SearchPanel::clear() {
    txtSearch->setText({});
    // Makes isNeedRefresh() true again, so the next visit asks for a new list.
    players_ = nullptr;
    friendList->setDataProvider(nullptr);
    scroller->setVisible(false);
    scroller->setVerticalScrollPosition(0);
    nobody->setVisible(false);
    btnRefresh->setVisible(true);
}

void SearchPanel::refresh(const List<FriendInfo>& rows, bool hideRefresh) {
    players_ = make<ArrayList<Shared<FriendInfo>>>(rows);
    friendList->setDataProvider(players_);
    scroller->setVerticalScrollPosition(0);
    scroller->setVisible(true);
    btnRefresh->setVisible(!hideRefresh);
    // Comes last, because an empty list brings the refresh button back even when hideRefresh has
    // just hidden it.
    showIfEmpty();
}

void SearchPanel::deleteFriend(Long userId) {
    if (!players_)
        return;
    // Judged by the length before the removal, so a list of 4 goes to its top.
    if (players_->length() <= FriendItemRender::ROWS_IN_SIGHT)
        scroller->setVerticalScrollPosition(0);
    // The projection reaches userId through the Shared pointers; an id that is not in the list
    // leaves the list as it is.
    if (const auto found = std::ranges::find(*players_, userId, &FriendInfo::userId); found != players_->end())
        players_->removeItem(*found);
    showIfEmpty();
}

// Needs a non-null players_: refresh() has just made one, and deleteFriend() returns early without
// one.
void SearchPanel::showIfEmpty() {
    const bool empty = players_->length() == 0;
    nobody->setVisible(empty);
    if (empty)
        btnRefresh->setVisible(true);
}

void SearchPanel::search() {
    if (txtSearch->text().isEmpty())
        askForRecommendations();
    else
        sendOrRefuse(SocialityCGMessage::CG_QUERY_RECOMMEND_FRIEND_BY_NAME, txtSearch->text());
}

} // namespace brisko
