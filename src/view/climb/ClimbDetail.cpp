/*
 * Runs a fight on one stage, from the tap to the last reward. execute() empties the queue and
 * sends the request; the reward methods then add steps to rewardDataList, and play() sorts them
 * and runs the attack clip. endAttack() starts the queue, from which startRewardList() takes one
 * step per call. A row of figures calls it again by itself when done, while the banner gets there
 * through REWARD_NEXT. The empty queue ends the fight by lowering the blocker and bringing the
 * soldiers back.
 */
#include "view/climb/ClimbDetail.h"

#include "components/Theme.h"
#include "components/effects/SimpleClip.h"
#include "components/figures/GraphicNumber.h"
#include "model/locale/LocaleManager.h"
#include "net/ClimbMessages.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "services/ResourcePath.h"
#include "view/battle/BattleScene.h"
#include "view/climb/ClimbComplete.h"
#include "view/climb/ClimbLayer.h"
#include "view/climb/ClimbListRewardPanel.h"
#include "view/climb/ClimbProgress.h"
#include "view/task/GiveCardAni.h"

#include <algorithm>

namespace brisko {

namespace {

/// How long the page waits for a fight's answer before it takes taps again.
constexpr Milliseconds BLOCKER_LIMIT = 4000;
constexpr Milliseconds ROW_PAUSE = 300;
constexpr double FLY_SECONDS = 0.7;
constexpr double FLY_FROM = 740;
constexpr double FLY_TO = 580;

QString figurePicture(const char* name) {
    return QStringLiteral("Art('numberGraphicAssets/big/%1.png')").arg(QLatin1String(name));
}

/// Both rows fly to one height, so each lies in a lane of its own.
Group* addFlyingRow(Group& page, const char* name, double laneY) {
    auto* lane = page.add<Group>({.frame = {0, laneY}, .touchable = false});
    return lane->add<HGroup>({.name = name, .frame = {0, 0, Theme::screen.width}, .visible = false}, Theme::gap,
                             HAlign::Center, VAlign::Middle);
}

} // namespace

Ref<SimpleClip> ClimbDetail::simpleClip;

void ClimbDetail::createChildren() {
    bg = add<DownloadImage>({.name = "bg", .frame = Theme::contentArea});
    soldiers = {add<DownloadImage>({.name = "image1", .frame = {10, 340}, .touchable = false}),
                add<DownloadImage>({.name = "image2", .frame = {410, 340}, .touchable = false}),
                add<DownloadImage>({.name = "image3", .frame = {210, 420}, .touchable = false})};
    title = addTitleStrip(72, {this, &ClimbDetail::goBack});
    progress = add<ClimbProgress>({.frame = {21, 208}}, 591);
    button = add(Theme::button(tr("Climb.execute"), {this, &ClimbDetail::execute}, Theme::Tint::Red),
                 {.name = "button", .frame = {195, 764, 250, 84}});
    rewardList = add<ClimbListRewardPanel>({.name = "rewardList", .visible = false});
    complete = add<ClimbComplete>({.name = "complete", .visible = false});
    // Each row stops at y = 580 within its lane. On the page the base row thus ends at 520 and the
    // other at 580, 60 apart.
    baseRewardGroup = addFlyingRow(*this, "baseRewardGroup", -60);
    moreRewardGroup = addFlyingRow(*this, "moreRewardGroup", 0);
    if (simpleClip)
        add(simpleClip, {.name = "simpleClip", .frame = {160, 270}, .visible = false, .touchable = false});
    // Added last, so that it lies over the button and the background. At alpha 0 it holds off taps
    // without being seen.
    blocker = add(Theme::mask(), {.name = "blocker", .visible = false, .alpha = 0});

    for (BitmapImage* picture : {bg, soldiers[0], soldiers[1], soldiers[2]})
        picture->setDefaultSource({});
    bg->addEventListener(MouseEvent::CLICK, this, &ClimbDetail::execute);
    GiveCardAni::shared();
}

void ClimbDetail::show() {
    ClimbGroup::show();
    reset();
}

void ClimbDetail::hide() {
    reset();
    ClimbGroup::hide();
}

// Runs on both show() and hide(), so a page left in the middle of a fight comes back without a
// mask, panel, banner or row. The queue is not touched here; execute() and ClimbLayer::onShow()
// empty it.
void ClimbDetail::reset() {
    for (Component* part :
         std::initializer_list<Component*>{blocker, rewardList, complete, baseRewardGroup, moreRewardGroup})
        part->setVisible(false);
    showSoldiers(true); // A queue that is left unfinished never brings them back.
}

void ClimbDetail::update(int towerId, int questId, const QString& name, int percent, int executeFlag) {
    // Must compare before the ids are overwritten below. A new percentage for the same stage keeps
    // the soldiers on view, and only another tower or stage draws new ones.
    if (towerId != towerId_ || questId != questId_)
        chooseSoldiers();
    towerId_ = towerId;
    questId_ = questId;
    title->setText(name);
    progress->setPercent(percent);
    button->setEnabled(executeFlag == 1);
}

void ClimbDetail::updateSoldier(const List<int>& pictureIds) {
    soldierArray_ = pictureIds;
    chooseSoldiers();
}

void ClimbDetail::updateBg(int pictureId) {
    bg->setSource(ResourcePath::getClimbBg(pictureId));
}

void ClimbDetail::chooseSoldiers() {
    // Until updateSoldier() has brought some ids, the pictures stay as they are. Each soldier is
    // then drawn on its own, so the same picture can appear twice.
    if (soldierArray_.empty())
        return;
    for (BitmapImage* soldier : soldiers)
        soldier->setSource(ResourcePath::getSoldierIcon(soldierArray_[Random::below(int(soldierArray_.size()))]));
}

void ClimbDetail::showSoldiers(bool shown) {
    for (BitmapImage* soldier : soldiers)
        soldier->setVisible(shown);
}

void ClimbDetail::execute(MouseEvent& tap) {
    tap.stopPropagation();
    // Cancels the timer of an earlier tap, which would otherwise lift the new blocker before its
    // 4000 ms are over.
    lowerBlocker();
    blocker->setVisible(true);
    blockerTimer_ = Scheduler::callLater(BLOCKER_LIMIT, {this, &ClimbDetail::lowerBlocker});
    // Both stores are emptied before the request goes out, so that the answers to this fight are
    // not mixed with rewards left from the last.
    rewardDataList.clear();
    nextRewardArray_.clear();
    ClimbCGMessage::CG_EXEC_TOWER_QUEST(towerId_, questId_);
}

void ClimbDetail::lowerBlocker() {
    blockerTimer_.cancel();
    blocker->setVisible(false);
}

void ClimbDetail::goBack(MouseEvent& tap) {
    tap.stopPropagation();
    hide();
    ClimbCGMessage::CG_ENTER_TOWER(towerId_);
}

// Drops the figures that are zero or less. Exp 120 with gold 0 leaves a row of one figure; 0 with
// 0 leaves none, and updateRewardArray() then queues no step.
ClimbDetail::Figures ClimbDetail::gained(Figures figures) {
    std::erase_if(figures, [](const Figure& figure) { return figure.number <= 0; });
    return figures;
}

void ClimbDetail::updateRewardArray(int exp, int gold) {
    const Figures row = gained({{figurePicture("xp"), exp}, {figurePicture("money"), gold}});
    if (!row.empty())
        rewardDataList.push_back({RewardObject::FIGURES, {this, [this, row] { flyInFirstRow(row); }}});
}

// Queues nothing itself: the row waits in nextRewardArray_ until flyInFirstRow() has it follow the
// first. The rank figure joins only if both its type and its value are above zero.
void ClimbDetail::updateNextRewardArray(int exp, int gold, int kill, int vim, int rankType, int rankValue) {
    nextRewardArray_ = gained({{figurePicture("xp"), exp},
                               {figurePicture("money"), gold},
                               {figurePicture("kill"), kill},
                               {figurePicture("vim"), vim}});
    if (rankType > 0 && rankValue > 0)
        nextRewardArray_.push_back({ResourcePath::getRankType(rankType), rankValue});
}

void ClimbDetail::giveItemReward(const Shared<BagItemInfo>& item) {
    // No item means no step. The callback holds the shared pointer, so the item lives until its
    // step has run.
    if (item)
        rewardDataList.push_back({RewardObject::ITEM, {this, [item] { GiveCardAni::shared().reveal(item); }}});
}

void ClimbDetail::giveCardReward(const Shared<CardData>& card) {
    if (card)
        rewardDataList.push_back({RewardObject::CARD, {this, [card] { GiveCardAni::shared().reveal(card); }}});
}

void ClimbDetail::boss(const QString& report) {
    if (!report.isEmpty())
        rewardDataList.push_back({RewardObject::BOSS, {this, [this, report] { executeBoss(report); }}});
}

void ClimbDetail::updateTaskComplete(int towerId, int questId) {
    const auto announce = [this, towerId, questId] {
        complete->show(towerId, questId);
        complete->play();
    };
    rewardDataList.push_back({RewardObject::BANNER, {this, announce}});
}

void ClimbDetail::updateRewardList(const List<CardData>& cards, const List<TowerItemRewardInfoData>& items,
                                   int restart) {
    const auto list = [this, cards, items, restart] {
        rewardList->update(cards, items, restart);
        rewardList->show();
    };
    rewardDataList.push_back({RewardObject::FINAL_LIST, {this, list}});
}

void ClimbDetail::play() {
    // Puts the steps in the order of RewardObject::Kind, whatever order the messages came in. The
    // sort is stable, so two cards keep their order of arrival: card A, boss, figures, card B
    // becomes figures, card A, card B, boss.
    std::ranges::stable_sort(rewardDataList, {}, &RewardObject::index);
    // Without a loaded clip the attack is skipped, and the rewards start at once.
    if (!simpleClip)
        return endAttack();
    simpleClip->setVisible(true);
    simpleClip->overFuncCallBack = {this, &ClimbDetail::endAttack};
    simpleClip->play();
}

void ClimbDetail::endAttack() {
    if (simpleClip) {
        simpleClip->setVisible(false);
        simpleClip->stop();
    }
    showSoldiers(false);
    // Draws the next soldiers while they are hidden, so the change is not seen; startRewardList()
    // shows them when the queue is empty.
    chooseSoldiers();
    startRewardList();
}

void ClimbDetail::startRewardList() {
    if (rewardDataList.empty()) {
        lowerBlocker();
        showSoldiers(true);
        return;
    }
    // The callback is copied and its entry erased before it runs. A step may come back to
    // startRewardList() or change the queue, which would leave a reference into the vector
    // dangling, and an entry still in place would run twice.
    const Callback<> step = rewardDataList.front().fun;
    rewardDataList.erase(rewardDataList.begin());
    step();
}

// Rebuilds the row from nothing and puts it back at its starting height, since the same group
// serves every fight and still holds the last figures at the place where they landed.
void ClimbDetail::flyIn(Group& row, const Figures& figures, const Callback<>& atEnd) {
    row.removeAllChild();
    row.setY(FLY_FROM);
    for (const Figure& figure : figures) {
        row.add(Theme::picture(figure.picture));
        row.add<Group>()->add<GraphicBigNumber>({.frame = {0, 2}})->setValue(figure.number);
    }
    row.setVisible(true);
    Tween::to(&row, FLY_SECONDS, {.y = FLY_TO}).then(atEnd);
}

// The first row flies for 700 ms and rests for 300, so the next step starts after about 1000 ms.
// The second sets off at 300 ms, lands at about 1000 and is hidden on landing, so both rows leave
// at nearly the same time. Each timer is cancelled before it is set, which leaves at most one call
// pending.
void ClimbDetail::flyInFirstRow(const Figures& figures) {
    flyIn(*baseRewardGroup, figures,
          {this, [this] {
               firstRowEndTimer_.cancel();
               firstRowEndTimer_ = Scheduler::callLater(ROW_PAUSE, {this, &ClimbDetail::endFirstRow});
           }});
    secondRowTimer_.cancel();
    secondRowTimer_ = Scheduler::callLater(ROW_PAUSE, {this, &ClimbDetail::flyInSecondRow});
}

void ClimbDetail::flyInSecondRow() {
    // The exchange empties the store as it hands over the figures, so one fight's second row
    // cannot fly in twice.
    if (!nextRewardArray_.empty())
        flyIn(*moreRewardGroup, std::exchange(nextRewardArray_, {}),
              {this, [this] { moreRewardGroup->setVisible(false); }});
}

void ClimbDetail::endFirstRow() {
    baseRewardGroup->setVisible(false);
    startRewardList();
}

// Showing the page again goes through show() and reset(), which hides the blocker and any panel
// and brings the soldiers back. The stage is then requested anew with the ids that the page holds.
void ClimbDetail::executeBoss(const QString& report) {
    BattleScene::start(report);
    ClimbLayer::instance().showGroupChild("climbDetail");
    ClimbCGMessage::CG_ENTER_TOWER_QUEST(towerId_, questId_);
}

} // namespace brisko
