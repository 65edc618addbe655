/*
 * Shows one board from a single reply: its name and description, the player's own standing and the
 * rows. The panel never turns the page itself. Its back and reward buttons send requests, and the
 * layer around it changes page when the matching reply comes.
 */
#include "view/rank/RankListPanel.h"

#include "components/Theme.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "net/ScorerankMessages.h"
#include "shell/ViewManager.h"
#include "view/rank/RankLayer.h"
#include "view/rank/RankRewardListPanel.h"
#include "view/rank/RankRows.h"
#include "view/rank/Standing.h"

namespace brisko {

void RankListPanel::createChildren() {
    constexpr Theme::TextStyle columnHead = Theme::hint.sized(22);

    setActualSize(Theme::screen.width, Theme::screen.height);
    auto* bar =
        add(Theme::titleBar({}, {this, [] { ScorerankCGMessage::CG_OPEN_RANK(); }}), {.frame = Theme::topTitleArea});
    // The bar makes its own title label, empty at first. The pointer is kept because the name
    // comes only with a reply.
    ranklistname = bar->title;
    ranklistname->setName("ranklistname");
    bar->add(Theme::smallButton(tr("rank.lookreward"), {this, &RankListPanel::lookAtRewards}, Theme::Tint::Brass),
             {.name = "lookreward", .frame = {502, 2}});

    add(Theme::panel(Theme::Panel::Paper), {.frame = {Theme::gap, 100, Theme::rowWidth, 116}});
    add(Theme::pictogram("trophy"), {.frame = {22, 116, 84, 84}});
    rankdesc = add(Theme::paragraph({}, Theme::ink), {.name = "rankdesc", .frame = {116, 112, 500, 96}});
    standing = add<Standing>({.name = "standing", .frame = {Theme::gap, 222}});

    add(Theme::panel(Theme::Panel::Plate), {.frame = {Theme::gap, 300, Theme::rowWidth, 42}});
    add(Theme::label(tr("rank.place"), columnHead.centered()), {.frame = {22, 306, 104}});
    add(Theme::label(tr("rank.captain"), columnHead), {.frame = {148, 306}});
    add(Theme::label(tr("rank.score"), columnHead.rightAligned()), {.frame = {428, 306, 180}});
    scoller = add<AdvanceScroller>({.name = "scoller", .frame = Theme::tallListArea.below(246)});
    ranklistgroup = scoller->add(Theme::list(), {.name = "ranklistgroup"})->rows<RanklistItemRender>();
    mediator_.initialized(this);
}

BusInterests RankListPanel::listResponderinterests() const {
    return {ApplicationCMD::GC_LOOK_RANK};
}

void RankListPanel::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_LOOK_RANK, this, &RankListPanel::showBoard);
}

void RankListPanel::showBoard(int id, const QString& name, const QString& description, int score, int place,
                              const List<RankCell>& rows) {
    // The exchange stores the new id and gives back the old one, so the list goes to the top only
    // for a different board. With rankID_ at 0, a reply for board 3 compares 0 with 3 and scrolls
    // up; a second reply for board 3 compares 3 with 3 and keeps the player's position.
    if (std::exchange(rankID_, id) != id)
        scoller->setVerticalScrollPosition(0);
    ranklistname->setText(name);
    rankdesc->setText(description);
    standing->show(score, place);
    ranklistgroup->setItems(rows);
}

void RankListPanel::lookAtRewards() {
    ScorerankCGMessage::CG_OPEN_SCORE_REWARD(rankID_);
    // Puts the score tab in front, since the panel may have been left on the other one, and
    // matches the request just sent. The page itself opens with the reply. RankLayer sets
    // rewardlist only after it has made this panel, so it must not be used from createChildren.
    ViewManager::getInstance().getView<RankLayer>(ViewType::RANK)->rewardlist->showScoreTab();
}

} // namespace brisko
