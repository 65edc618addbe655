/*
 * Shows one city: its missions as tabs, the chosen mission's quests as rows, and the reel that
 * turns before a quest's reward appears. Notices come in through handleResponder(): city details
 * fill the tabs, mission details fill the rows, and rewards are only noted in dropType_ and the
 * field that goes with it. playSpin() raises the mask and starts both the reel and a timer. The
 * outcome, or the timer in its place, leads to stopSpin(), and the resting reel calls deliver(),
 * which shows the noted reward and clears the note.
 */
#include "view/task/TaskLayer.h"

#include "components/Theme.h"
#include "components/effects/Reel.h"
#include "components/figures/PlayerInfoFace.h"
#include "components/lists/ButtonItemRender.h"
#include "framework/log/Logger.h"
#include "framework/mvc/EventBus.h"
#include "model/ApplicationCMD.h"
#include "model/ids/CompleteStatusType.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/QuestMessages.h"
#include "shell/GlobalTipsManager.h"
#include "shell/ViewManager.h"
#include "view/battle/BattleScene.h"
#include "view/task/GiveCardAni.h"
#include "view/task/RaidYuDi.h"
#include "view/task/TaskComplete.h"
#include "view/task/TaskItemRender.h"

namespace brisko {

namespace {

// Also the step of scrollToSelectedTab(), so the drawn tabs and the scroll positions stay aligned
// only while both use this value.
constexpr double TAB_WIDTH = 150;
constexpr int TABS_IN_SIGHT = 3;
constexpr QSizeF WORLD_BUTTON{176, 62};
constexpr double TAB_GAP = 4;
/// The world button and the tabs' window take the same margin on either side.
constexpr double STRIP_MARGIN = (Theme::screen.width - WORLD_BUTTON.width() - TAB_GAP - TABS_IN_SIGHT * TAB_WIDTH) / 2;

constexpr Milliseconds OUTCOME_WAIT = 2000;
/// The outcome that stands in for one that never came.
constexpr int PLAIN_RESULT = 3;

// Turns an outcome into the reel row to stop at: 0 gives row 2, 2 gives row 3, 3 gives row 1, and
// anything else, such as 1, gives row 0.
int reelRowOf(int result) {
    switch (result) {
    case 0: return 2;
    case 2: return 3;
    case PLAIN_RESULT: return 1;
    default: return 0;
    }
}

} // namespace

void TaskLayer::createChildren() {
    add(Theme::screenBackground(Theme::Scene::Harbour));
    add(Theme::picture("Art('taskAssets/shade.png')"));
    add<PlayerInfoFace>({.frame = Theme::headerArea});
    enterworldbtn =
        add(Theme::pictureButton("Art('taskAssets/worldButton.png')", {this, &TaskLayer::enterWorld}),
            {.name = "enterworldbtn", .frame = {STRIP_MARGIN, 131, WORLD_BUTTON.width(), WORLD_BUTTON.height()}});
    enterworldbtn->setLabelSize(24);
    missionscroller = add<AdvanceScroller>(
        {.name = "missionscroller",
         .frame = {STRIP_MARGIN + WORLD_BUTTON.width() + TAB_GAP, 133, TABS_IN_SIGHT * TAB_WIDTH, 60}});
    missionscroller->setBarVisible(false);
    missionDataGroup = missionscroller->add(Theme::strip(0), {.name = "missionDataGroup"});
    missionDataGroup->rows<ButtonItemRender>()->onRender(this, &TaskLayer::drawTab);
    taskscroller = add<AdvanceScroller>({.name = "taskscroller", .frame = Theme::listArea});
    tasklist = taskscroller->add(Theme::list(), {.name = "tasklist"});
    tasklist->rows<TaskItemRender>()->onRender(this, &TaskLayer::drawWaters);
    mask1 = add(Theme::mask(), {.name = "mask1", .visible = false, .alpha = 0});
    taskCompletePanel = add<TaskComplete>({.name = "taskCompletePanel", .visible = false});
    raidyudi = add<RaidYuDi>({.name = "raidyudi", .visible = false});

    missionDataGroup->addEventListener(DataGroup::SELECT, this, &TaskLayer::missionDataGroup_clickHandler);
    GiveCardAni::shared();
    // Kept last, because the notice handlers use the child pointers set above, and
    // taskCompletePanel is itself the receiver of one notice.
    mediator_.initialized(this);
}

void TaskLayer::drawTab(ButtonItemRender& tab) {
    const auto mission = tab.data().record<QuestMissionDetailInfoData>();
    Theme::styleTab(tab, TAB_WIDTH);
    tab.setLabel(mission->missionName);
    // A mission that has not started keeps its tab, but the tab is disabled.
    tab.setEnabled(mission->completeStatus != CompleteStatusType::NO_START);
}

void TaskLayer::drawWaters(TaskItemRender& row) {
    row.showWatersOf(cityId);
}

void TaskLayer::onShow() {
    raidyudi->setVisible(false);
}

// Keep this in step with handleResponder(): each notice handled there is listed here.
BusInterests TaskLayer::listResponderinterests() const {
    return {ApplicationCMD::GC_CITY_DETAIL,
            ApplicationCMD::GC_MISSION_DETAIL_NEW,
            ApplicationCMD::GC_QUEST_EXEC_RESULT,
            ApplicationCMD::GC_QUEST_CARD_REWARD,
            ApplicationCMD::GC_QUEST_FRAGMENT_REWARD,
            ApplicationCMD::GC_QUEST_EXP_GOLE_REWARD,
            ApplicationCMD::GC_QUEST_BATTLE_REPORT_NEW,
            ApplicationCMD::BOSS_REPORT_CLOSE,
            ApplicationCMD::GC_MISSION_PASSED_INFO_NEW,
            ApplicationCMD::GC_POWERENEMY_QUEST_EXP_GOLE_REWARD};
}

void TaskLayer::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_CITY_DETAIL, this, &TaskLayer::showCity);
    notice.on(ApplicationCMD::GC_MISSION_DETAIL_NEW, this, &TaskLayer::showMission);
    notice.on(ApplicationCMD::GC_QUEST_EXEC_RESULT, this, &TaskLayer::stopSpin);
    notice.on(ApplicationCMD::GC_QUEST_CARD_REWARD, this, &TaskLayer::noteCard);
    notice.on(ApplicationCMD::GC_QUEST_FRAGMENT_REWARD, this, &TaskLayer::notePiece);
    notice.on(ApplicationCMD::GC_QUEST_EXP_GOLE_REWARD, this, &TaskLayer::noteTip);
    notice.on(ApplicationCMD::GC_QUEST_BATTLE_REPORT_NEW, this, &TaskLayer::noteBattle);
    notice.on(ApplicationCMD::BOSS_REPORT_CLOSE, this, &TaskLayer::playCompletion);
    notice.on(ApplicationCMD::GC_MISSION_PASSED_INFO_NEW, taskCompletePanel, &TaskComplete::show);
    // Noting the kind is enough, since deliver() shows the encounter banner without further data.
    notice.on(ApplicationCMD::GC_POWERENEMY_QUEST_EXP_GOLE_REWARD, [this] { dropType_ = Drop::Encounter; });
}

void TaskLayer::showCity(int id, const QString& name, const List<QuestMissionDetailInfoData>& missions) {
    // Set before the tabs and rows are filled, because drawWaters() hands cityId to each row it
    // draws.
    cityId = id;
    // Kept in the same order as the tabs: showMission() uses an index into this list as the tab to
    // select.
    arrMission_ = missions;
    missionDataGroup->setItems(missions);
    enterworldbtn->setLabel(name);
    bEnterCity_ = true;
    // Ends a spin that is still waiting: its timer is cancelled and the reel is sent to row 1.
    stopSpin(PLAIN_RESULT);
}

void TaskLayer::showMission(int id, const QString&, int, const List<QuestDetailInfoData>& quests,
                            const Shared<QuestBossDetailInfoData>& boss) {
    missionId = id;
    std::vector<ListItem> arrTask(quests.begin(), quests.end());
    // The boss takes the last row, after the quests, so five quests make six rows.
    arrTask.emplace_back(boss);
    tasklist->setItems(std::move(arrTask));

    // Selects the tab of the mission that was answered, which need not be the one tapped last. If
    // no mission matches, the selection stays as it is.
    for (int tab = 0; tab < std::ssize(arrMission_); ++tab) {
        if (arrMission_[tab]->missionId == missionId)
            missionDataGroup->select(tab);
    }
    // The flag is used up here, so later mission answers in the same city leave the tabs where the
    // player scrolled them.
    if (std::exchange(bEnterCity_, false))
        scrollToSelectedTab();
}

void TaskLayer::scrollToSelectedTab() {
    // With fewer tabs than fit this is negative, which moves them to the right edge.
    const int lastStart = static_cast<int>(arrMission_.size()) - TABS_IN_SIGHT;
    const int selected = missionDataGroup->selectedIndex();
    // Puts the selected tab first in the window, but never goes past the last full window. With 8
    // missions lastStart is 5: tab 2 scrolls to 300, while tab 6 scrolls to 750, which shows tabs
    // 5 to 7.
    if (selected >= lastStart)
        missionscroller->setHorizontalScrollPosition(lastStart * TAB_WIDTH);
    else if (lastStart > 0)
        missionscroller->setHorizontalScrollPosition(selected * TAB_WIDTH);
}

// Only asks for the picked mission; the rows change when the answer reaches showMission().
void TaskLayer::missionDataGroup_clickHandler() {
    const auto mission = missionDataGroup->selectedItem().record<QuestMissionDetailInfoData>();
    if (!mission)
        return Logger::getLogger("TaskLayer").error("missionDataGroup_clickHandler");
    QuestCGMessage::CG_MISSION_DETAIL_NEW(cityId, mission->missionId);
    // Brings the list back to where startBattle() found it, once: the exchange clears the saved
    // position.
    if (currentTaskScrollerY_ > 0)
        taskscroller->setVerticalScrollPosition(std::exchange(currentTaskScrollerY_, 0));
    // Compares the mission last answered with the one noted at the previous selection, and notes
    // it for the next. A difference sends the list to its top, overriding the position restored
    // just above.
    if (std::exchange(oldMissionID_, missionId) != missionId)
        taskscroller->setVerticalScrollPosition(0);
}

void TaskLayer::enterWorld() {
    ViewManager::getInstance().setCurrentView(ViewType::WORLDSCENE);
}

// The running flag has to be raised through spinisrunning() after the stopSpin() below, which
// clears it. Without the flag, the outcome would cancel the timer but never send the reel to a
// row.
void TaskLayer::playSpin(Reel* reel) {
    stopSpin(PLAIN_RESULT); // A battle that is played at once lowers the mask under a reel that still turns.
    mask1->setVisible(true);
    // Must follow stopSpin(), which cancels whatever call currentTimerId_ holds.
    currentTimerId_ = Scheduler::callLater(OUTCOME_WAIT, {this, &TaskLayer::giveUpWaiting});
    curSpin_ = reel;
    reel->playSpin();
}

// Drops any reward noted so far, then sends the outcome notice itself, so the reel stops along the
// same path as for a server answer, at row 1.
void TaskLayer::giveUpWaiting() {
    dropType_ = Drop::Nothing;
    EventBus::dispatch(ApplicationCMD::GC_QUEST_EXEC_RESULT, PLAIN_RESULT);
}

// Does not wait for the reel: deliver() runs later, as the callback of setIndex(). The flag is
// lowered at once, so a second outcome for the same spin cannot move the reel again.
void TaskLayer::stopSpin(int result) {
    currentTimerId_.cancel();
    if (spinrunning_ && curSpin_)
        curSpin_->setIndex(reelRowOf(result), {this, &TaskLayer::deliver});
    spinisstop();
}

// Each note overwrites dropType_, so if several arrive before the reel rests, the last kind is the
// one delivered.
void TaskLayer::noteCard(const Shared<CardData>& card) {
    dropType_ = Drop::Card;
    currentRewardCardInfo_ = card;
}

void TaskLayer::notePiece(const Shared<ItemRewardInfoData>& piece) {
    dropType_ = Drop::Piece;
    currentRewarditemInfo_ = createItemReward(*piece);
}

void TaskLayer::noteTip(int exp, int gold) {
    dropType_ = Drop::Tip;
    goldTip_ = tr("TaskLayer.givemoney", exp, gold);
}

void TaskLayer::noteBattle(const QString& report, int playNow) {
    dropType_ = Drop::Battle;
    battleReport_ = report;
    // Delivers without waiting for the reel. That empties dropType_, so when the reel rests later,
    // deliver() only hides the mask and the battle is not started twice.
    if (playNow == 1)
        deliver();
}

void TaskLayer::deliver() {
    mask1->setVisible(false);
    // The note is cleared before it is acted on, so each reward is shown once and a repeated call
    // ends at Nothing.
    switch (std::exchange(dropType_, Drop::Nothing)) {
    case Drop::Card: return GiveCardAni::shared().reveal(currentRewardCardInfo_);
    case Drop::Piece: return GiveCardAni::shared().reveal(currentRewarditemInfo_);
    case Drop::Tip:
        if (!goldTip_.isEmpty())
            GlobalTipsManager::setTips(std::exchange(goldTip_, {}));
        return;
    case Drop::Battle: return startBattle();
    case Drop::Encounter: return raidyudi->show(ViewManager::getInstance().currentView());
    case Drop::Nothing: return;
    }
}

void TaskLayer::startBattle() {
    if (battleReport_.isEmpty())
        return;
    BattleScene::start(battleReport_);
    QuestCGMessage::CG_CURRENT_CITY_DETAIL_NEW(); // The city is brought up to date behind the battle.
    // missionDataGroup_clickHandler() restores this position at the next selection; a list
    // standing at 0 needs no restoring.
    currentTaskScrollerY_ = taskscroller->verticalScrollPosition();
}

// Plays only if the task screen is the current view and the panel is already visible; otherwise
// closing the boss report has no effect here.
void TaskLayer::playCompletion() {
    if (ViewManager::getInstance().currentView() == ViewType::TASK && taskCompletePanel->visible())
        taskCompletePanel->play();
}

} // namespace brisko
