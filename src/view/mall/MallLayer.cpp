/*
 * Switches between three tabs that share one area. Each switch asks the server for that tab's
 * content at once, changes the scene behind it, shows one panel and hides the other two. The
 * content itself arrives later over the bus, at the panels rather than here. Opening the screen
 * clears what the last visit left behind, then goes through the same switch.
 */
#include "view/mall/MallLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "model/config/IOSGameConfig.h"
#include "model/ids/GameFuncType.h"
#include "model/ids/MallType.h"
#include "net/GamefuncMessages.h"
#include "net/GashaponMessages.h"
#include "net/PlayerMessages.h"
#include "net/PubMessages.h"
#include "shell/ViewManager.h"
#include "view/gashapon/GashaponPanel.h"
#include "view/mall/MallPanel.h"
#include "view/pub/PubPanel.h"
#include "view/recharge/RechargePanel.h"

namespace brisko {
namespace {

// A tab outside these three sends nothing.
void requestList(int tab) {
    switch (tab) {
    case MallType::MALL: GamefuncCGMessage::CG_CLICK_FUNC(GameFuncType::MALL); break;
    case MallType::GASHAPON: GashaponCGMessage::CG_OPEN_GASHAPON(); break;
    case MallType::PUB: PubCGMessage::CG_PUB_ITEM_LIST(); break;
    }
}

} // namespace

MallLayer& MallLayer::instance() {
    return *ViewManager::getInstance().getView<MallLayer>(ViewType::MALL, true);
}

void MallLayer::createChildren() {
    // The order of the captions decides the index that the tab bar passes to showTab(), so it has
    // to match the values of MallType.
    const QStringList captions{MallType::getString(MallType::MALL), MallType::getString(MallType::GASHAPON),
                               MallType::getString(MallType::PUB)};
    // It gets its scene with the first tab: this screen is made long before it is seen.
    background = add(Theme::picture(), {.frame = Theme::screen});
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    tabList = add(Theme::tabBar(captions, {this, &MallLayer::showTab}), {.name = "tabList", .frame = {0, 130, 488}});
    add(Theme::pictureButton(QStringLiteral("Art('mallAssets/recharge.png')"), {this, &MallLayer::openRecharge}),
        {.name = "recharge", .frame = {486, 134}});
    mall = add<MallPanel>({.name = "mall", .frame = MallTab::AREA, .visible = false});
    gashapon = add<GashaponPanel>({.name = "gashapon", .frame = MallTab::AREA, .visible = false});
    pub = add<PubPanel>({.name = "pub", .frame = MallTab::AREA, .visible = false});
    // Added after the three tabs, so it lies over them.
    rechargePanel = add<RechargePanel>({.name = "rechargePanel", .visible = false});
}

void MallLayer::onShow() {
    mall->clear();
    pub->clear();
    gashapon->clear();
    tabList->setSelectedIndex(MallType::GASHAPON);
    // Called outright, so that a fresh list is requested even if this tab was already the selected
    // one.
    showTab(MallType::GASHAPON);
}

void MallLayer::showTab(int tab) {
    requestList(tab);
    background->setSource(tab == MallType::PUB ? Theme::sceneKey(Theme::Scene::Tavern)
                                               : "Art('mallAssets/market.jpg')");
    // Indexed by the tab number, so it keeps the same order as the captions. A number past the end
    // makes at() throw.
    const std::array<MallTab*, 3> panels{mall, gashapon, pub};
    for (MallTab* panel : panels) {
        if (panel == panels.at(tab))
            panel->onShow();
        else
            panel->onHide();
    }
    // The recharge panel belongs to no tab and would otherwise stay over the newly chosen one.
    rechargePanel->onHide();
}

void MallLayer::openRecharge() {
    // The panel opens without waiting for the answer to this request.
    PlayerCGMessage::CG_APPCHARGE_KINDS(IOSGameConfig::getAppId());
    rechargePanel->onShow();
}

} // namespace brisko
