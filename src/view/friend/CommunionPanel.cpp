/*
 * Shows the actions for one friend, held in friend_ from refresh until clear or close. refresh has
 * to come before the actions, since the buttons read the record directly; deletion checks it again
 * because its question can outlast the record. The pop-up relies on FriendLayer's mask, which
 * refresh turns on and close turns off.
 */
#include "view/friend/CommunionPanel.h"

#include "components/Crest.h"
#include "components/Theme.h"
#include "components/popUps/Confirm.h"
#include "framework/ui/controls/Alert.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "net/SocialityMessages.h"
#include "view/friend/FriendLayer.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/lineup/ArrayView.h"

namespace brisko {

void CommunionPanel::createChildren() {
    using Theme::Tint;
    const Theme::OnTap onClose{this, &CommunionPanel::close};

    auto* frame = add(Theme::popUp(tr("friend.communionCaption"), {520, 660}, onClose));
    // FriendLayer's mask is used instead, so the frame's own would be a second one.
    frame->mask->setVisible(false);
    frame->closeButton->setName("btnClose1");
    crest = frame->add(Theme::picture(), {.frame = {196, 82}});
    txtInfo = frame->add(Theme::label({}, Theme::heading.centered()), {.name = "txtInfo", .frame = {28, 226, 464}});

    const auto addAction = [&](const char* name, double y, const char* pictogram, const Ref<Button>& button) {
        frame->add(button, {.name = name, .frame = {80, y, 360, 76}});
        // Lets a tap on the pictogram reach the button beneath it.
        button->add(Theme::pictogram(pictogram), {.frame = {26, 9, 54, 54}, .touchable = false});
    };
    // The rows start 86 apart, so buttons 76 high leave gaps of 10.
    addAction("btnLeaveWord", 278, "quill", Theme::button(tr("friend.leaveWord"), {this, &CommunionPanel::leaveWord}));
    addAction("btnSeeLineup", 364, "spyglass",
              Theme::button(tr("friend.seeLineup"), {this, &CommunionPanel::seeLineup}));
    addAction("btnDeleteFriend", 450, "cutlass",
              Theme::button(tr("friend.deleteCaption"), {this, &CommunionPanel::askToDelete}, Tint::Red));
    frame->add(Theme::button(tr("friend.close"), onClose), {.name = "btnClose2", .frame = {160, 556}});
}

void CommunionPanel::refresh(const Shared<FriendInfo>& data) {
    friend_ = data;
    crest->setSource(crestOf(data->userId));
    txtInfo->setText(tr("friend.communionInfo", data->name));
    setVisible(true);
    FriendLayer::instance().showMask(true);
}

// Leaves the panel's visibility and the mask alone; close deals with those.
void CommunionPanel::clear() {
    friend_ = nullptr;
    txtInfo->setText({});
}

void CommunionPanel::leaveWord() {
    FriendLayer::instance().leaveWordPanel->refresh1({friend_->userId, friend_->name});
}

void CommunionPanel::seeLineup() {
    FriendLayer::instance().arrayView->show(friend_->userId, friend_->name);
}

void CommunionPanel::askToDelete() {
    // The name is escaped so that characters in it are not read as markup in the question.
    confirm(tr("friend.deleteTips", escapeMarkup(friend_->name)), tr("friend.deleteCaption"), Alert::OK, Alert::CANCEL,
            {this, &CommunionPanel::deleteFriend});
}

void CommunionPanel::deleteFriend() {
    if (!friend_) // The screen was reset under the question.
        return;
    // Sent before close, which drops the record holding the id.
    SocialityCGMessage::CG_DELETE_FRIEND(friend_->userId);
    close();
}

void CommunionPanel::close() {
    clear();
    setVisible(false);
    FriendLayer::instance().showMask(false);
}

} // namespace brisko
