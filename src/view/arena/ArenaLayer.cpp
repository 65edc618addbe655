/*
 * Assembles the arena screen and switches between its two opponent pages. Opening a tab sends that
 * page's request and swaps which page is visible; the pages receive the replies themselves, and
 * this layer listens only for the message that fills GroupInfo. Rows and the preview panel reach
 * the layer through instance(), to open the preview and to switch the mask.
 */
#include "view/arena/ArenaLayer.h"

#include "components/figures/ArrayPlayerInfoFace.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/popUps/CountedMask.h"
#include "model/ApplicationCMD.h"
#include "model/ids/ArenaType.h"
#include "net/ArenaMessages.h"
#include "shell/ViewManager.h"
#include "view/arena/OpponentPages.h"
#include "view/arena/previewPanel.h"

namespace brisko {

ArenaLayer& ArenaLayer::instance() {
    return *ViewManager::getInstance().getView<ArenaLayer>(ViewType::ARENA, true);
}

void ArenaLayer::createChildren() {
    // The tab bar reports an index, and openTab() compares it with ArenaType values, so the order
    // here has to match those values.
    const QStringList tabs{ArenaType::getString(ArenaType::ARENA), ArenaType::getString(ArenaType::RIVAL)};

    setActualSize(Theme::screen.width, Theme::bottomBarArea.y);
    add(Theme::screenBackground(Theme::Scene::SeaBattle));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    GroupInfo = add<ArrayPlayerInfoFace>({.name = "GroupInfo", .frame = {Theme::margin, 136}});
    tabList = add(Theme::tabBar(tabs, {this, &ArenaLayer::openTab}), {.name = "tabList", .frame = {0, 210}});
    arena = add<ArenaPanel>({.name = "arena"});
    rival = add<RivalPanel>({.name = "rival", .visible = false});
    // The mask is added after the pages and the preview after the mask, so that the preview lies
    // over both.
    maskImage = add<CountedMask>({.name = "maskImage", .visible = false});
    previewPanel = add<brisko::previewPanel>({.name = "previewPanel", .frame = {Theme::gap, 19}, .visible = false});
    mediator_.initialized(this);
}

void ArenaLayer::creationCompleteHandler() {
    BaseView::creationCompleteHandler();
    // The tab bar's initial selection needs its own call, or the first page would be shown without
    // having asked for its players.
    openTab(tabList->selectedIndex());
}

// Any value other than ARENA opens the rivals.
void ArenaLayer::openTab(int type) {
    if (type == ArenaType::ARENA) {
        ArenaCGMessage::CG_OPEN_ARENA();
        arena->onShow();
        rival->onHide();
    } else {
        ArenaCGMessage::CG_OPEN_ENEMY();
        arena->onHide();
        rival->onShow();
    }
}

// Runs at each showing, so a preview left open on the last visit does not reappear, nor does its
// mask. The lists and the selected tab are untouched.
void ArenaLayer::clear() {
    previewPanel->setVisible(false);
    maskImage->reset();
}

void ArenaLayer::showMask(bool show) {
    maskImage->showMask(show);
}

BusInterests ArenaLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_ARENA_HELP_MSG};
}

void ArenaLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ARENA_HELP_MSG, GroupInfo, &ArrayPlayerInfoFace::render);
}

} // namespace brisko
