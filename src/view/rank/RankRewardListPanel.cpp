/*
 * Shows a board's rewards on two tabs, one for the score and one for the place, each with its own
 * list and claim button. Pressing a tab swaps the page at once and asks the server for that list;
 * the reply then fills it. Both replies also set the standing and the board id, which the tabs
 * share and which the back, claim and tab requests send.
 */
#include "view/rank/RankRewardListPanel.h"

#include "components/Theme.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/ui/containers/ViewStack.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ScorerankMessages.h"
#include "view/rank/RankRows.h"
#include "view/rank/Standing.h"

#include <QDateTime>

namespace brisko {
namespace {

// The tabs' values.
constexpr int SCORE_REWARDS = 1;
constexpr int RANK_REWARDS = 2;
// The order matters: showScoreTab selects index 0 and expects the score rewards there.
const std::vector rewardtypelist{SCORE_REWARDS, RANK_REWARDS};

constexpr double TAB_WIDTH = 308;
constexpr Box LIST{0, 246, 640, 514};
// Starts 6 below the lists, which end at 246 + 514 = 760.
constexpr Box FOOTER{Theme::gap, 766, Theme::rowWidth, 88};
constexpr Box FOOTER_TEXT{30, 794, 380};
constexpr Box FOOTER_BUTTON{420, 774};

/// In the device's time zone; empty for a time beyond the calendar.
QString dateText(Long millisecondsSince1970) {
    // The day depends on the zone: 0 is 1 January 1970 in UTC, but still 31 December 1969 on a
    // device set to New York.
    const QDate date = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(millisecondsSince1970.value())).date();
    return date.isValid() ? tr("rank.date", date.year(), date.month(), date.day()) : QString();
}

} // namespace

void RankRewardListPanel::createChildren() {
    // These read rankID_ when the button is pressed, not now while it is still 0, so they name the
    // board of the latest reply.
    const auto back = [this] { ScorerankCGMessage::CG_LOOK_RANK(rankID_); };
    const auto claimScoreRewards = [this] { ScorerankCGMessage::CG_FETCH_ALL_SCORE_AWARD(rankID_); };
    const auto claimRankRewards = [this] { ScorerankCGMessage::CG_FETCH_ALL_RANK_AWARD(rankID_); };

    setActualSize(Theme::screen.width, Theme::screen.height);
    add(Theme::titleBar(tr("rank.rewards"), {this, back}), {.frame = Theme::topTitleArea});
    standing = add<Standing>({.name = "standing", .frame = {Theme::gap, 100}});
    rewardtypebt = add(Theme::strip(), {.name = "rewardtypebt", .frame = {Theme::gap, 178}});
    // Belongs to neither page, so it stays in place when the tabs change. It is added before the
    // stack so that the pages' texts and buttons lie over it.
    add(Theme::panel(Theme::Panel::Glass), {.frame = FOOTER});
    rewardstack = add<ViewStack>({.name = "rewardstack"});

    jifenreward = rewardstack->add<Group>({.name = "jifenreward"});
    jifengroup = jifenreward->add<AdvanceScroller>({.frame = LIST})->add(Theme::list(), {.name = "jifengroup"});
    jifenreward->add(Theme::label(tr("rank.scoreHint")), {.frame = FOOTER_TEXT});
    getalljifen = jifenreward->add(Theme::button(tr("rank.claimAll"), {this, claimScoreRewards}, Theme::Tint::Brass),
                                   {.name = "getalljifen", .frame = FOOTER_BUTTON});

    paimingreward = rewardstack->add<Group>({.name = "paimingreward"});
    paihanggroup = paimingreward->add<AdvanceScroller>({.frame = LIST})->add(Theme::list(), {.name = "paihanggroup"});
    dateLabel = paimingreward->add(Theme::label(), {.name = "date", .frame = FOOTER_TEXT});
    getpaiming = paimingreward->add(Theme::button(tr("rank.claimPlace"), {this, claimRankRewards}, Theme::Tint::Brass),
                                    {.name = "getpaiming", .frame = FOOTER_BUTTON});

    jifengroup->rows<JifenRewardItemRender>();
    paihanggroup->rows<PaihangRewardItemRender>();
    // The renderer and its label hook are in place before the items are set, so that the tabs get
    // their labels from renderrewardtype.
    rewardtypebt->rows<ButtonItemRender>()->onRender(this, &RankRewardListPanel::renderrewardtype);
    rewardtypebt->setItems(rewardtypelist);
    rewardtypebt->addEventListener(DataGroup::SELECT, this, &RankRewardListPanel::onTabChosen);
    showScoreTab();
    mediator_.initialized(this);
}

void RankRewardListPanel::renderrewardtype(ButtonItemRender& tab) {
    Theme::styleTab(tab, TAB_WIDTH);
    tab.setLabel(tab.data().as<int>() == SCORE_REWARDS ? tr("rank.jifenreward") : tr("rank.paihangreward"));
}

void RankRewardListPanel::showScoreTab() {
    // The strip's selected tab and the stack's page are separate states, so both have to be set
    // together.
    rewardtypebt->setSelectedIndex(0);
    rewardstack->setSelectedChild(jifenreward);
}

// The page changes before the reply comes, so until then it shows the rows of its own last reply,
// if there was one. The request names the board that either tab's last reply has set.
void RankRewardListPanel::onTabChosen() {
    switch (rewardtypebt->selectedItem().as<int>()) {
    case SCORE_REWARDS:
        rewardstack->setSelectedChild(jifenreward);
        ScorerankCGMessage::CG_OPEN_SCORE_REWARD(rankID_);
        break;
    case RANK_REWARDS:
        rewardstack->setSelectedChild(paimingreward);
        ScorerankCGMessage::CG_OPEN_RANK_REWARD(rankID_);
        break;
    }
}

BusInterests RankRewardListPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_OPEN_RANK_REWARD, ApplicationCMD::GC_OPEN_SCORE_REWARD};
}

void RankRewardListPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_OPEN_SCORE_REWARD, this, &RankRewardListPanel::showScoreRewards);
    notice.on(ApplicationCMD::GC_OPEN_RANK_REWARD, this, &RankRewardListPanel::showRankRewards);
}

// Fills the score page without selecting its tab, so a reply that comes late does not pull the
// player away from the other one.
void RankRewardListPanel::showScoreRewards(int id, int score, int place, int canClaimAll,
                                           const List<ScoreRewardCell>& rewards) {
    // The board is chosen on another panel, so the reply is the only place this panel learns its
    // id from.
    rankID_ = id;
    standing->show(score, place);
    getalljifen->setEnabled(canClaimAll != 0);
    List<ScoreReward> jifenlist;
    // A cell does not travel with its board's id, so each is paired with it here for the row's
    // claim button. Three rewards of board 2 become three pairs with ID 2. No rewards give an
    // empty list, which replaces the old rows.
    for (const Shared<ScoreRewardCell>& reward : rewards)
        jifenlist.push_back(share(ScoreReward{id, reward}));
    jifengroup->setItems(jifenlist);
}

void RankRewardListPanel::showRankRewards(int id, int score, int place, int canClaim, Long date,
                                          const List<RankRewardCell>& rewards) {
    rankID_ = id;
    standing->show(score, place);
    getpaiming->setEnabled(canClaim != 0);
    dateLabel->setText(dateText(date));
    // These cells go in unwrapped: their rows have no button, and the single claim button below
    // sends rankID_ itself.
    paihanggroup->setItems(rewards);
}

} // namespace brisko
