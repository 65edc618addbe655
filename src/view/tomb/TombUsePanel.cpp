/*
 * Pages through candidate friends and sends the two that the player ticks. The check boxes are the
 * only record of the choice: each count and the final list of ids come from walking the built
 * rows. show() empties the panel and asks for the first page, and each answer is appended by
 * refresh. Whatever changes the ticks or the rows must be followed by showChoice, which brings the
 * count and the grey states up to date.
 */
#include "view/tomb/TombUsePanel.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/PagedList.h"
#include "components/lists/Placard.h"
#include "framework/ui/controls/CheckBox.h"
#include "framework/utils/ColorUtil.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ExploreMessages.h"
#include "shell/GlobalTipsManager.h"
#include "view/friend/FriendItemRender.h"

namespace brisko {
namespace {

/// How many helpers must be chosen.
constexpr int MAX_SEL_NUM = 2;

bool isTicked(const FriendItemRender* row) {
    return row->btnSelected->selected();
}

} // namespace

void TombUsePanel::createChildren() {
    // The height ends where the bottom bar begins, so the panel leaves that bar uncovered.
    setActualSize(Theme::screen.width, Theme::bottomBarArea.y);
    add(Theme::screenBackground("Art('tombAssets/seabed.jpg')"));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    add(Theme::titleBar(tr("TombLayer.pickHelpers")));
    pages = add<PagedList>({.frame = Theme::listArea.above(84)}, "friendList",
                           PagedList::PageRequest{this, ExploreCGMessage::CG_EXPLORE_FRIEND_LIST});
    pages->list->rows<FriendItemRender>()->onRender(this, &TombUsePanel::setUpRow);
    pages->emptyGroup->add<Placard>({}, "friends", tr("TombLayer.noCandidates"));
    add(Theme::divider(), {.frame = {40, 766}});
    add(Theme::panel(Theme::Panel::Glass), {.frame = {60, 784, 240, 58}});
    txtHelpFriendNum = add(Theme::label({}, Theme::figure.sized(24).centered()),
                           {.name = "txtHelpFriendNum", .frame = {60, 797, 240}});
    btnSure = add(Theme::button(tr("common.sure"), {this, &TombUsePanel::confirm}, Theme::Tint::Brass),
                  {.name = "btnSure", .frame = {340, 778, 240}});
    mediator_.initialized(this);
}

void TombUsePanel::show() {
    // The old ticks go before the request, so no choice from an earlier visit carries over to the
    // new candidates.
    clear();
    setVisible(true);
    ExploreCGMessage::CG_EXPLORE_FRIEND_LIST(0);
}

void TombUsePanel::clear() {
    // The rows go back to the list's pool, and will show other friends.
    for (FriendItemRender* row : rows())
        row->btnSelected->setSelected(false);
    // Called for the grey states, and while the rows still exist. The count that it writes is
    // replaced with blanks by the next line.
    showChoice();
    txtHelpFriendNum->setText(tr("friend.helpFriendNum", " ", " "));
    pages->clear();
    pages->list->validateNow();
}

BusInterests TombUsePanel::listResponderinterests() const {
    return {ApplicationCMD::GC_EXPLORE_FRIEND_LIST};
}

void TombUsePanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_EXPLORE_FRIEND_LIST,
              [this](const List<FriendInfo>& page, int total) { refresh(total, page); });
}

void TombUsePanel::refresh(int total, const List<FriendInfo>& page) {
    // With no candidates in all, the former rows and their ticks are dropped first.
    if (total <= 0)
        clear();
    pages->append(total, page);
    // showChoice looks only at built rows, so the new page's rows must be built first. If two
    // friends are ticked already, the added boxes then turn grey as well.
    pages->list->validateNow();
    showChoice();
}

void TombUsePanel::setUpRow(FriendItemRender& row) {
    row.setState(FriendItemRender::HELPER);
    row.btnSelected->addEventListener(MouseEvent::CLICK, this, &TombUsePanel::onBoxTapped);
}

std::vector<FriendItemRender*> TombUsePanel::rows() const {
    return pages->list->builtRows<FriendItemRender>();
}

int TombUsePanel::selNum() const {
    return int(std::ranges::count_if(rows(), isTicked));
}

/// The box has toggled itself already.
void TombUsePanel::onBoxTapped(MouseEvent& event) {
    // The count includes the tapped box. A third tick gives 3, which brings the tip and is taken
    // back, so the count is 2 again and nothing needs redrawing.
    if (selNum() <= MAX_SEL_NUM)
        return showChoice();
    GlobalTipsManager::setTips(tr("friend.tombTips1"));
    dynamic_cast<CheckBox&>(*event.target()).setSelected(false);
}

void TombUsePanel::showChoice() {
    const int ticked = selNum();
    txtHelpFriendNum->setText(tr("friend.frinedNum", ticked, MAX_SEL_NUM));
    // With one tick the button is grey and the boxes are not; with two the button is lit and the
    // boxes without a tick turn grey.
    ColorUtil::setGreyed(*btnSure, ticked < MAX_SEL_NUM);
    for (FriendItemRender* row : rows())
        ColorUtil::setGreyed(*row->btnSelected, ticked == MAX_SEL_NUM && !isTicked(row));
}

void TombUsePanel::confirm() {
    // Counts the ticks itself instead of relying on the button's look. Too few bring a tip and
    // leave the panel open.
    if (selNum() < MAX_SEL_NUM)
        return GlobalTipsManager::setTips(tr("friend.tombTips2"));
    // The ids go out in the order of the rows, not in the order of the taps.
    List<Long> chosen;
    for (const FriendItemRender* row : rows()) {
        if (isTicked(row))
            chosen.push_back(row->data()->userId);
    }
    ExploreCGMessage::CG_EXPLORE_FRIEND_SET(chosen);
    setVisible(false);
}

} // namespace brisko
