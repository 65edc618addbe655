/*
 * Runs the friends screen: it shows the friend list or the search in turn and hands the server's
 * notices to the panel they concern. Opening the screen clears it and asks for the first friends;
 * the answer comes back through handleResponder and showFriends. Recommendations take the same way
 * to the search panel, and are asked for when it has no list yet. The mask is shared with
 * leaveWordPanel and arrayView, and clear() puts the panels and the mask back together.
 */
#include "view/friend/FriendLayer.h"

#include "components/popUps/CountedMask.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/SocialityMessages.h"
#include "shell/GlobalTipsManager.h"
#include "shell/ViewManager.h"
#include "view/friend/CommunionPanel.h"
#include "view/friend/FriendPanel.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/friend/SearchPanel.h"
#include "view/lineup/ArrayView.h"

namespace brisko {

FriendLayer& FriendLayer::instance() {
    return *ViewManager::getInstance().getView<FriendLayer>(ViewType::FRIEND, true);
}

void FriendLayer::createChildren() {
    setActualSize(Theme::screen.width, Theme::bottomBarArea.y);
    add(Theme::screenBackground(Theme::Scene::NightHarbour), {.name = "bg"});
    friendPanel = add<FriendPanel>({.name = "friendPanel"});
    searchPanel = add<SearchPanel>({.name = "searchPanel"});
    maskImage = add<CountedMask>({.name = "maskImage"});
    communionPanel = add<CommunionPanel>({.name = "communionPanel"});
    leaveWordPanel = add<LeaveWordPanel>({.name = "leaveWordPanel"});
    arrayView = add<ArrayView>({.name = "arrayView"});

    // These two pop-ups are given the mask; leaveWordPanel raises it on opening and lowers it on
    // closing.
    leaveWordPanel->setContainer(maskImage);
    arrayView->setContainer(maskImage);
    friendPanel->addEventListener(FriendPanel::GO_SEARCH_PANEL, this, &FriendLayer::goSearchPanel);
    searchPanel->addEventListener(SearchPanel::GO_FRIEND_PANEL, this, &FriendLayer::goFriendPanel);
    // The panels must exist by now, since clear() touches them all and a notice may reach them
    // once the mediator is started.
    clear();
    mediator_.initialized(this);
}

void FriendLayer::onShow() {
    // showFriends appends to the friend list, so without this the rows from an earlier showing
    // would stay above the new ones.
    clear();
    SocialityCGMessage::CG_QUERY_FRIENDS_LIST(0);
}

void FriendLayer::clear() {
    friendPanel->clear();
    searchPanel->clear();
    communionPanel->clear();
    leaveWordPanel->clear();
    goFriendPanel();
    communionPanel->setVisible(false);
    leaveWordPanel->setVisible(false);
    arrayView->setVisible(false);
    // The pop-ups were hidden above without their own close(), so the mask has not been lowered
    // for them.
    maskImage->reset();
}

void FriendLayer::showMask(bool shown) {
    maskImage->showMask(shown);
}

void FriendLayer::goSearchPanel() {
    friendPanel->setVisible(false);
    searchPanel->setVisible(true);
    GlobalTipsManager::setTips(goSearchTips_);
    // True after clear() until a list arrives, so going back and forth between the panels keeps
    // the players already found.
    if (searchPanel->isNeedRefresh())
        SocialityCGMessage::CG_QUERY_RECOMMEND_FRIENDS_LIST();
}

void FriendLayer::goFriendPanel() {
    friendPanel->setVisible(true);
    searchPanel->setVisible(false);
}

// Names the same five notices that handleResponder has handlers for; a new one needs an entry in
// both.
BusInterests FriendLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_QUERY_FRIENDS_LIST_RESPONSE, ApplicationCMD::GC_DELETE_FRIEND_RESPONSE,
            ApplicationCMD::GC_MAKE_FRIEND_APPLICATION_RESPONSE,
            ApplicationCMD::GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, ApplicationCMD::GC_FRIEND_SYSTEM_CONSTANTS};
}

void FriendLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_QUERY_FRIENDS_LIST_RESPONSE, this, &FriendLayer::showFriends);
    notice.on(ApplicationCMD::GC_DELETE_FRIEND_RESPONSE, friendPanel, &FriendPanel::deleteFriend);
    notice.on(ApplicationCMD::GC_MAKE_FRIEND_APPLICATION_RESPONSE, this, &FriendLayer::onApplicationSent);
    notice.on(ApplicationCMD::GC_QUERY_RECOMMEND_FRIENDS_LIST_RESPONSE, this, &FriendLayer::showRecommended);
    notice.on(ApplicationCMD::GC_FRIEND_SYSTEM_CONSTANTS, this, &FriendLayer::takeConstants);
}

void FriendLayer::showFriends(const List<FriendInfo>& rows, int total) {
    friendPanel->refresh(total, rows);
}

void FriendLayer::showRecommended(const List<FriendInfo>& rows, int hideRefresh) {
    searchPanel->refresh(rows, hideRefresh != 0);
}

void FriendLayer::onApplicationSent(Long userId) {
    GlobalTipsManager::setTips(tr("friend.inviteWordTips"));
    searchPanel->deleteFriend(userId);
}

void FriendLayer::takeConstants(const QString& defaultApplication, int maxTextLength, int maxFriends,
                                const QString& noFriendTips, const QString& goSearchTips) {
    friendPanel->setConstInfo(maxFriends, noFriendTips);
    goSearchTips_ = goSearchTips;
    leaveWordPanel->setConstInfo(defaultApplication, maxTextLength, tr("friend.noWordTips"), tr("friend.sendWordTips"));
}

} // namespace brisko
