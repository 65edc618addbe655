/*
 * Draws the rows of the ranking lists: banners for the boards, places on a board, and rewards for
 * a score or a place. Each row makes its widgets in createChildren and fills them in draw, which
 * sets everything that depends on the item, so that a row drawn again keeps nothing of the item
 * before. Banners and score rewards also send requests, with ids read from the row's data at the
 * press.
 */
#include "view/rank/RankRows.h"

#include "components/Theme.h"
#include "model/locale/LocaleManager.h"
#include "net/ScorerankMessages.h"

namespace brisko {
namespace {

constexpr int FEATURED_BOARD = 1;
constexpr int MEDALS = 3;

// A score reward's kinds. Any other has no button.
constexpr int CLAIMABLE = 1;
constexpr int UNCLAIMABLE = 2;

/// Lays out what both kinds of reward row have, and gives the labels of the name and the description.
std::pair<Label*, Label*> layOutReward(Group& row, const char* pictogram, double textWidth) {
    row.add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, 128}});
    row.add(Theme::panel(Theme::Panel::Inset), {.frame = {16, 16, 96, 96}});
    row.add(Theme::pictogram(pictogram), {.frame = {26, 26, 76, 76}});
    // The braces fix the order: the name's label is added and returned first, then the
    // description's. Both callers tie the pair in that order.
    return {row.add(Theme::label({}, Theme::heading), {.name = "itemname", .frame = {126, 14, textWidth}}),
            row.add(Theme::paragraph(), {.name = "desc", .frame = {126, 54, textWidth, 64}})};
}

} // namespace

void ranktypeItemRender::createChildren() {
    const auto look = [this] { ScorerankCGMessage::CG_LOOK_RANK(data()->rankId); };
    bt = add(Theme::pictureButton({}, {this, look}), {.name = "bt", .frame = {0, 0, 580, 116}});
    btlabel = add(Theme::label({}, Theme::title.sized(34)), {.name = "btlabel", .frame = {130, 34, 360}});
}

void ranktypeItemRender::draw(const ScoreRankInfo& board) {
    bt->setSkinClass(board.rankKind == FEATURED_BOARD ? "Art('rankAssets/按钮.png')" : "Art('rankAssets/按钮1.png')");
    btlabel->setText(board.rankName);
}

void RanklistItemRender::createChildren() {
    add(Theme::panel(Theme::Panel::Row), {.frame = {0, 0, Theme::rowWidth, 72}});
    medal = add(Theme::picture(), {.name = "medal", .frame = {14, 2}});
    mingci = add(Theme::label({}, Theme::heading.centered()), {.name = "mingci", .frame = {14, 19, 104}});
    mingcheng = add(Theme::label({}, Theme::body.sized(26)), {.name = "mingcheng", .frame = {140, 19, 280}});
    jifen = add(Theme::label({}, Theme::figure.sized(26).rightAligned()), {.name = "jifen", .frame = {420, 19, 180}});
}

void RanklistItemRender::draw(const RankCell& cell) {
    // Places 1 to 3 name a picture, so place 2 gives medal2.png. Place 4, or a 0, gets an empty
    // source, which also takes away a medal drawn earlier.
    const bool honoured = cell.rankOrder >= 1 && cell.rankOrder <= MEDALS;
    medal->setSource(honoured ? QString("Art('rankAssets/medal%1.png')").arg(cell.rankOrder) : QString());
    mingci->setText(QString::number(cell.rankOrder));
    mingcheng->setText(cell.rankRoleName);
    jifen->setText(QString::number(cell.rankScore));
}

void JifenRewardItemRender::createChildren() {
    // The texts end at 126 + 346 = 472, just short of the button at 478.
    std::tie(itemname, desc) = layOutReward(*this, "chest", 346);
    bt = add(Theme::smallButton(tr("rank.claim"), {this, &JifenRewardItemRender::claim}, Theme::Tint::Brass),
             {.name = "bt", .frame = {478, 34}});
}

void JifenRewardItemRender::draw(const ScoreReward& reward) {
    const int kind = reward.data->scoreRewardKind;
    itemname->setText(reward.data->scoreRewardName);
    desc->setText(reward.data->scoreRewardDesc);
    // Kind 1 shows a live button, kind 2 a disabled one, and a kind such as 3 hides it.
    bt->setVisible(kind == CLAIMABLE || kind == UNCLAIMABLE);
    bt->setEnabled(kind == CLAIMABLE);
}

void JifenRewardItemRender::claim() {
    // Disabled before the request goes out, so that a second press cannot send the same claim. It
    // stays so until draw sets it again from the reward's kind.
    bt->setEnabled(false);
    // The outer ID is the board's; the reward's own id is in the cell.
    ScorerankCGMessage::CG_FETCH_SCORE_AWARD(data()->ID, data()->data->scoreRewardId);
}

void PaihangRewardItemRender::createChildren() {
    // With no button beside them, the texts can run on to 126 + 480 = 606.
    std::tie(itemname, desc) = layOutReward(*this, "trophy", 480);
}

void PaihangRewardItemRender::draw(const RankRewardCell& reward) {
    itemname->setText(reward.rankRewardName);
    desc->setText(reward.rankRewardDesc);
}

} // namespace brisko
