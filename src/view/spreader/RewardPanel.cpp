/*
 * Shows the player's points above a scrolling list of reward steps. updataReward() fills the
 * heading and hands the steps to the list, where each row draws one step and keeps its id. The
 * row's button sends that id to the server, and the answer reaches the screen through another
 * updataReward().
 */
#include "view/spreader/RewardPanel.h"

#include "model/ids/SpreaderConfig.h"
#include "model/locale/LocaleManager.h"
#include "model/records/SocialRecords.h"
#include "net/SpreadMessages.h"
#include "view/spreader/SpreaderLayout.h"

namespace brisko {
namespace {

constexpr int CLAIMABLE = 1;

/// One reward step. A claim changes nothing in it; the next list does.
class SpreaderItem : public Row<SpreaderRewardData> {
    void createChildren() override {
        // Reads rewardID_ at the tap. The button is made before the first draw(), so a copy taken
        // here would be 0 for good.
        const auto claim = [this] { SpreadCGMessage::CG_DRAW_SPREADER_REWARD(rewardID_); };

        add(Theme::picture("Art('gameAssets/popularize/框.png')"));
        add(Theme::label(SpreaderConfig::NEEDRECORD(), Theme::hint.sized(22)),
            {.name = "remakLable", .frame = {112, 22}});
        integralLable = add(Theme::label({}, Theme::figure.sized(26).withMarkup()),
                            {.name = "integralLable", .frame = {224, 20, 210}});
        add(Theme::label(tr("popularize.rewordInfor"), Theme::hint.sized(22)), {.frame = {112, 78}});
        rewardLable = add(Theme::label(), {.name = "rewardLable", .frame = {224, 78, 346}});
        getBtn = add(Theme::smallButton(tr("popularize.getBtn"), {this, claim}, Theme::Tint::Brass),
                     {.name = "getBtn", .frame = {440, 12}});
    }

    void draw(const SpreaderRewardData& step) override {
        // Everything that depends on the step is set here, so a row drawn again for another step
        // keeps nothing of the old one.
        rewardID_ = step.rewardID;
        integralLable->setText(QString::number(step.needRecord));
        rewardLable->setText(step.rewardName);
        // Any value but CLAIMABLE disables the button.
        getBtn->setEnabled(step.isDrawReward == CLAIMABLE);
    }

    Label* integralLable = nullptr;
    Label* rewardLable = nullptr;
    Button* getBtn = nullptr;
    int rewardID_ = 0;
};

} // namespace

void RewardPanel::createChildren() {
    auto* rewardGroup = add<Group>({.name = "rewardGroup"});
    rewardGroup->add(Theme::panel(Theme::Panel::Navy), {.frame = {27, 170, SpreaderLayout::blockWidth, 176}});
    rewardGroup->add(Theme::picture("Art('gameAssets/popularize/points.png')"), {.frame = {42, 188}});
    rewardGroup->add(Theme::label(tr("spreader.points"), Theme::heading), {.frame = {192, 192}});
    needIntegral =
        rewardGroup->add(Theme::label({}, Theme::figure.sized(34)), {.name = "needIntegral", .frame = {366, 187, 226}});
    // Ends at 236 + 94 = 330, inside the panel, which ends at 170 + 176 = 346.
    recordDesc = rewardGroup->add(Theme::paragraph(), {.name = "recordDesc", .frame = {192, 236, 396, 94}});
    auto* allScroller =
        rewardGroup->add<AdvanceScroller>({.name = "allScroller", .frame = SpreaderLayout::page.below(184)});
    proplarizeDataGroup = allScroller->add(Theme::list(), {.name = "proplarizeDataGroup"})->rows<SpreaderItem>();
}

void RewardPanel::updataReward(const SpreadRewardData& rewards) {
    // Needs the labels and the list from createChildren(), so the panel must be built before its
    // data comes.
    recordDesc->setText(rewards.recordDesc);
    needIntegral->setText(QString::number(rewards.currRecord));
    proplarizeDataGroup->setItems(rewards.spreaderRewardList);
}

} // namespace brisko
