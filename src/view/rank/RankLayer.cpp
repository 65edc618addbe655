/*
 * Switches the ranking screen between three pages held in one view stack: the list of boards, one
 * board, and the rewards. Showing the screen sends a request and selects the list at once; after
 * that the page follows the replies. Only the list of boards gets its rows here. The other replies
 * just turn the page, because the two panels listen for the same commands and fill themselves.
 */
#include "view/rank/RankLayer.h"

#include "components/Theme.h"
#include "framework/ui/containers/ViewStack.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ScorerankMessages.h"
#include "view/rank/RankListPanel.h"
#include "view/rank/RankRewardListPanel.h"
#include "view/rank/RankRows.h"

namespace brisko {

void RankLayer::createChildren() {
    add(Theme::screenBackground(Theme::Scene::NightSea));
    rankstack = add<ViewStack>({.name = "rankstack"});

    ranktypelistgroup = rankstack->add<Group>({.name = "ranktypelistgroup"});
    ranktypelistgroup->add(Theme::picture("Art('rankAssets/podium.png')"), {.frame = {0, 84}});
    ranktypelistgroup->add(Theme::titleBar(tr("rank.title")), {.frame = Theme::topTitleArea});
    auto* scoller =
        ranktypelistgroup->add<AdvanceScroller>({.name = "scoller", .frame = Theme::tallListArea.below(254)});
    ranktypelist = scoller->add(Theme::list(), {.name = "ranktypelist"})->rows<ranktypeItemRender>();

    ranklistpanelgroup = rankstack->add<Group>({.name = "ranklistpanelgroup"});
    ranklistpanelgroup->add<RankListPanel>();

    rankrewardlistpanelgroup = rankstack->add<Group>({.name = "rankrewardlistpanelgroup"});
    rewardlist = rankrewardlistpanelgroup->add<RankRewardListPanel>({.name = "rewardlist"});
    // Comes last, because the handlers use the stack, groups and list made above.
    mediator_.initialized(this);
}

void RankLayer::onShow() {
    ScorerankCGMessage::CG_OPEN_RANK();
    // Does not wait for the reply, so the page left open last time is not shown again. The list
    // keeps its old rows until showBoards replaces them.
    rankstack->setSelectedChild(ranktypelistgroup);
}

BusInterests RankLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_OPEN_RANK, ApplicationCMD::GC_LOOK_RANK, ApplicationCMD::GC_OPEN_SCORE_REWARD,
            ApplicationCMD::GC_OPEN_RANK_REWARD};
}

void RankLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_OPEN_RANK, this, &RankLayer::showBoards);
    notice.on(ApplicationCMD::GC_LOOK_RANK, this, &RankLayer::showBoardPage);
    notice.on(ApplicationCMD::GC_OPEN_SCORE_REWARD, this, &RankLayer::showRewardPage);
    // Both reward replies open the same page; which tab is in front is the reward panel's own
    // state.
    notice.on(ApplicationCMD::GC_OPEN_RANK_REWARD, this, &RankLayer::showRewardPage);
}

void RankLayer::showBoards(const List<ScoreRankInfo>& ranklist) {
    // Needed although onShow selects the list too: the back button of a board only sends
    // CG_OPEN_RANK, and this reply is what leaves the board's page.
    rankstack->setSelectedChild(ranktypelistgroup);
    ranktypelist->setItems(ranklist);
}

void RankLayer::showBoardPage() {
    rankstack->setSelectedChild(ranklistpanelgroup);
}

void RankLayer::showRewardPage() {
    rankstack->setSelectedChild(rankrewardlistpanelgroup);
}

} // namespace brisko
