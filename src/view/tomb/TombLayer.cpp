/*
 * Builds the tomb screen as a stack of full-size pages and switches between them as server
 * messages arrive. Four of the five messages pick a state, and setState shows the matching page;
 * the continue check goes straight to the alert instead. Entering the screen sends a request and
 * hides the two overlays, so the page itself changes only when an answer comes. The list and team
 * pages listen for the same messages themselves, so no data is passed to them from here.
 */
#include "view/tomb/TombLayer.h"

#include "components/Theme.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/Placard.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ExploreMessages.h"
#include "view/tomb/TombAlert.h"
#include "view/tomb/TombExplore.h"
#include "view/tomb/TombList.h"
#include "view/tomb/TombSuccessPanel.h"
#include "view/tomb/TombTeamMake.h"

namespace brisko {

void TombLayer::createChildren() {
    add(Theme::screenBackground("Art('tombAssets/seabed.jpg')"));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    closedNotice = add<Group>({.name = "closedNotice"});
    closedNotice->add(Theme::titleBar(tr("TombLayer.title")));
    forbittxt = closedNotice->add<Placard>({.frame = {70, 320}}, "wave")->text;
    forbittxt->setName("forbittxt");
    tomblistpanel = add<TombList>({.name = "tomblistpanel", .frame = Theme::screen});
    teammake = add<TombTeamMake>({.name = "teammake", .frame = Theme::screen});
    tombexplore = add<TombExplore>({.name = "tombexplore", .frame = Theme::screen});
    // Added after the pages, so that this panel and the alert lie above whichever page is showing.
    tombwin = add<TombSuccessPanel>({.name = "tombwin", .frame = Theme::screen, .visible = false});
    tombalert = add<TombAlert>({.name = "tombalert", .frame = Theme::screen, .visible = false});
    // Must follow the creation of the notice and the pages, because setState uses all of them.
    setState(LIST);
    mediator_.initialized(this);
}

void TombLayer::onShow() {
    ExploreCGMessage::CG_EXPLORE_ENTER(0, 0);
    tombalert->setVisible(false);
    tombwin->setVisible(false);
}

BusInterests TombLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_ALL_GRAVE_LIST, ApplicationCMD::GC_EXPLORE_TEAM_INFO,
            ApplicationCMD::GC_EXPLORE_CONTINUE_CHECK, ApplicationCMD::GC_EXPLORE_GRAVE_DETAIL,
            ApplicationCMD::GC_EXPLORE_CONTROL_MSG};
}

void TombLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_ALL_GRAVE_LIST, [this] { setState(LIST); });
    notice.on(ApplicationCMD::GC_EXPLORE_TEAM_INFO, this, &TombLayer::showTeam);
    notice.on(ApplicationCMD::GC_EXPLORE_CONTINUE_CHECK, tombalert, &TombAlert::showtombcontinue);
    notice.on(ApplicationCMD::GC_EXPLORE_GRAVE_DETAIL, this, &TombLayer::showGrave);
    notice.on(ApplicationCMD::GC_EXPLORE_CONTROL_MSG, this, &TombLayer::showClosed);
}

void TombLayer::setState(State state) {
    closedNotice->setVisible(state == CLOSED);
    tomblistpanel->setVisible(state == LIST);
    teammake->setVisible(state == TEAM);
    tombexplore->setVisible(state == EXPLORE);
    // Runs for each state but EXPLORE, even if the explore page was hidden already.
    if (state != EXPLORE)
        tombexplore->hideFinds();
}

void TombLayer::showTeam() {
    // A new team message also closes a helper picker that is still open, since show() hides it.
    setState(TEAM);
    teammake->show();
}

void TombLayer::showGrave() {
    setState(EXPLORE);
    tombexplore->show();
}

void TombLayer::showClosed(int from, int until) {
    setState(CLOSED);
    forbittxt->setText(tr("TombLayer.tombdesc", from, until));
}

} // namespace brisko
