/*
 * Runs the referral screen: a tab bar that shows one of three pages, and the requests that fill
 * them. A reply comes back later as a notice, which handleResponder passes by its id to a show
 * method, and that updates the page. Until then a page keeps the contents of its last reply.
 */
#include "view/spreader/SpreaderPanel.h"

#include "model/ApplicationCMD.h"
#include "model/ids/PanelType.h"
#include "model/ids/SpreaderConfig.h"
#include "model/locale/LocaleManager.h"
#include "net/SpreadMessages.h"
#include "shell/ViewManager.h"
#include "view/spreader/DoSpreaderPanel.h"
#include "view/spreader/RewardPanel.h"
#include "view/spreader/SpreaderListPanel.h"

namespace brisko {
namespace {

// The position here is the tab's index in the bar: tabCaptions and showTab both read this array,
// so reordering it moves caption and page together.
constexpr int TABS[] = {PanelType::DO_SPREADER, PanelType::PANEL_SPREADER_REWARD, PanelType::SPREADER_LIST_PANEL};

QStringList tabCaptions() {
    QStringList captions;
    for (const int tab : TABS)
        captions << SpreaderType::getEmumString(tab);
    return captions;
}

} // namespace

void SpreaderPanel::createChildren() {
    add(Theme::screenBackground(Theme::Scene::OpenSea), {.name = "commonBg"});
    add(Theme::titleBar(tr("spreader.title")), {.frame = Theme::topTitleArea});
    tabList = add(Theme::tabBar(tabCaptions(), {this, &SpreaderPanel::showTab}),
                  {.name = "tabList", .frame = SpreaderLayout::tabs});
    doSpreadPanel = add<DoSpreaderPanel>({.name = "doSpreadPanel"});
    rewardPanel = add<RewardPanel>({.name = "rewardPanel", .visible = false});
    spreaderLista = add<SpreaderListPanel>({.name = "spreaderLista", .visible = false});
    add<CloseButton>({.name = "btnClose1", .frame = {576, 36}}, Theme::OnTap(this, &SpreaderPanel::close));
    // Comes last because the handlers use the pages through plain pointers, which are null until
    // the lines above have run.
    mediator_.initialized(this);
}

void SpreaderPanel::onShow() {
    setVisible(true);
    SpreadCGMessage::CG_SPREADER_MAIN_UI();
    tabList->setSelectedIndex(0);
    showTab(0);
}

// The index must lie within TABS, 0 to 2. Index 1 gives PANEL_SPREADER_REWARD, so only the reward
// page shows, and its data is requested afresh. The first page sends nothing here, because onShow
// asks for its data.
void SpreaderPanel::showTab(int index) {
    const int tab = TABS[index];
    doSpreadPanel->setVisible(tab == PanelType::DO_SPREADER);
    rewardPanel->setVisible(tab == PanelType::PANEL_SPREADER_REWARD);
    spreaderLista->setVisible(tab == PanelType::SPREADER_LIST_PANEL);
    if (rewardPanel->visible())
        SpreadCGMessage::CG_SPREAD_REWARD_INFO();
    else if (spreaderLista->visible())
        SpreadCGMessage::CG_SPREAD_LIST();
}

void SpreaderPanel::close() {
    setVisible(false);
    ViewManager::getInstance().setCurrentView(ViewType::MAIN);
}

// An id belongs both here and in handleResponder: this list names the notices wanted, and the
// other picks the method for each.
BusInterests SpreaderPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_SPREAD_REWARD_INFO, ApplicationCMD::GC_SPREAD_CHARGE_REWARD_INFO,
            ApplicationCMD::GC_SPREADER_SELF_INFO, ApplicationCMD::GC_SPREAD_LIST};
}

void SpreaderPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_SPREADER_SELF_INFO, this, &SpreaderPanel::showCode);
    notice.on(ApplicationCMD::GC_SPREAD_CHARGE_REWARD_INFO, this, &SpreaderPanel::showRebate);
    notice.on(ApplicationCMD::GC_SPREAD_REWARD_INFO, this, &SpreaderPanel::showRewards);
    notice.on(ApplicationCMD::GC_SPREAD_LIST, this, &SpreaderPanel::showReferred);
}

void SpreaderPanel::showCode(const Shared<SpreaderDataInfo>& info) {
    if (info)
        doSpreadPanel->updataSpreadInfo(*info);
}

void SpreaderPanel::showRebate(const Shared<SpreadBackData>& rebate) {
    if (rebate)
        doSpreadPanel->updataBackData(*rebate);
}

void SpreaderPanel::showRewards(const Shared<SpreadRewardData>& rewards) {
    if (rewards)
        rewardPanel->updataReward(*rewards);
}

// The notice carries a number before the list, so the signature must take it. An empty list is
// passed on too, as it brings up the placard.
void SpreaderPanel::showReferred(int /*unused*/, const List<SpreadUserData>& players) {
    spreaderLista->updataSpreadList(players);
}

} // namespace brisko
