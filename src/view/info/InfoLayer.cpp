/*
 * Runs the message box: four panels, one for each mailbox type, lie behind the tabs, and two
 * pop-ups share a mask. Opening the screen clears everything and shows the first tab, and showTab
 * asks the server for a page only when the chosen panel has had none since it was cleared. Replies
 * come in through handleResponder: a page goes to the panel of its type, a deletion to all the
 * panels.
 */
#include "view/info/InfoLayer.h"

#include "components/figures/PlayerInfoFace.h"
#include "components/popUps/CountedMask.h"
#include "model/ApplicationCMD.h"
#include "model/ids/MailTypes.h"
#include "model/locale/LocaleManager.h"
#include "view/friend/LeaveWordPanel.h"
#include "view/info/InfoPanel.h"

namespace brisko {

void InfoLayer::createChildren() {
    add(Theme::screenBackground(Theme::Scene::Cabin), {.name = "bg"});
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    tabList = add(Theme::tabBar({tr("info.all"), tr("info.fight"), tr("info.friend"), tr("info.system")},
                                {this, &InfoLayer::showTab}),
                  {.name = "tabList"});
    infoAll = add<InfoPanel>({.name = "infoAll"}, MailBoxType::ALL);
    infoFight = add<InfoPanel>({.name = "infoFight"}, MailBoxType::FIGHT);
    infoFriend = add<InfoPanel>({.name = "infoFriend"}, MailBoxType::FRIEND);
    infoSystem = add<InfoPanel>({.name = "infoSystem"}, MailBoxType::SYSTEM);
    maskImage = add<CountedMask>({.name = "maskImage", .visible = false});
    leaveWordPanel = add<LeaveWordPanel>({.name = "leaveWordPanel", .visible = false});
    seeLeaveWordPanel = add<LeaveWordPanel>({.name = "seeLeaveWordPanel", .visible = false});

    leaveWordPanel->setContainer(maskImage);
    seeLeaveWordPanel->setContainer(maskImage);
    mediator_.initialized(this);
}

void InfoLayer::clear() {
    // The panels are cleared before showTab(0) runs, because only a cleared panel counts as
    // needing a refresh and makes it ask for the first page.
    for (InfoPanel* list : lists())
        list->clear();
    tabList->setSelectedIndex(0);
    showTab(0);
    for (LeaveWordPanel* popUp : {leaveWordPanel, seeLeaveWordPanel}) {
        popUp->clear();
        popUp->setVisible(false);
    }
    // Both pop-ups use this mask, so it is reset once both have been cleared and hidden.
    maskImage->reset();
}

void InfoLayer::showMask(bool shown) {
    maskImage->showMask(shown);
}

void InfoLayer::showTab(int index) {
    // The index must be 0 to 3, in the order of lists(); at() throws for anything else.
    const InfoPanel* chosen = lists().at(index);
    for (InfoPanel* list : lists())
        list->setVisible(list == chosen);
    // A panel that has its list is shown again as it was, without a new query.
    if (chosen->isNeedRefresh())
        chosen->askForPage(0);
}

BusInterests InfoLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_MESSAGE_LIST, ApplicationCMD::GC_MESSAGE_DELETED,
            ApplicationCMD::GC_FRIEND_SYSTEM_CONSTANTS};
}

void InfoLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_MESSAGE_LIST, this, &InfoLayer::showMails);
    notice.on(ApplicationCMD::GC_MESSAGE_DELETED, this, &InfoLayer::deleteMail);
    notice.on(ApplicationCMD::GC_FRIEND_SYSTEM_CONSTANTS, this, &InfoLayer::takeConstants);
}

void InfoLayer::showMails(int /*unused*/, const List<MessageEntity>& rows, int total, int type) {
    for (InfoPanel* list : lists()) {
        if (list->type() == type)
            list->refresh(total, rows);
    }
}

void InfoLayer::deleteMail(Long id) {
    // The same mail can be loaded under "all" and under its own type, so every panel is told.
    for (InfoPanel* list : lists())
        list->deleteInfo(id);
}

void InfoLayer::takeConstants(const QString& /*defaultApplication*/, int maxTextLength) {
    leaveWordPanel->setConstInfo(tr("friend.defaultLeaveWord"), maxTextLength, tr("friend.noWordTips"),
                                 tr("friend.sendWordTips"));
}

} // namespace brisko
