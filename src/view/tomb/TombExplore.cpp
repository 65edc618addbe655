/*
 * Runs the exploring of one grave, step by step. draw() fills the page from the grave's details
 * and sets the cooldown; takeStep() asks the server for a step and starts the reel. What the step
 * brought is recorded in dropType_ and its companion fields while the reel turns. stopAt()
 * receives the result, or the timer's substitute for it, and picks where the reel halts; the
 * halted reel then calls showDrop(), which clears the record and opens the matching panel, tip or
 * battle.
 */
#include "view/tomb/TombExplore.h"

#include "components/cards/TreasureDetail.h"
#include "components/effects/Reel.h"
#include "components/figures/Gauge.h"
#include "components/figures/ShineLabel.h"
#include "framework/mvc/EventBus.h"
#include "framework/ui/controls/TextArea.h"
#include "framework/ui/controls/TimerLabel.h"
#include "model/ApplicationCMD.h"
#include "model/locale/LocaleManager.h"
#include "model/records/AdventureRecords.h"
#include "net/ExploreMessages.h"
#include "services/sound/SoundManager.h"
#include "shell/GlobalTipsManager.h"
#include "shell/ViewManager.h"
#include "view/battle/BattleScene.h"
#include "view/cards/CardInfo.h"
#include "view/task/GiveCardAni.h"
#include "view/task/RaidYuDi.h"
#include "view/tomb/TombAlert.h"
#include "view/tomb/TombSuccessPanel.h"
#include "view/tomb/TombWidgets.h"
#include "view/treasure/TreaureInfoPanel.h"

namespace brisko {
namespace {

constexpr Milliseconds LONGEST_WAIT = 2000;
// Sent in place of a late result; stopIndexOf() turns it into index 1.
constexpr int FALLBACK_RESULT = 1;
constexpr int REEL_ROWS = 6;

// Result 0 maps to index 6, results 1 to 5 map to themselves, and anything else, such as 6 or -1,
// falls back to index 0.
int stopIndexOf(int result) {
    if (result == 0)
        return REEL_ROWS;
    return result > 0 && result < REEL_ROWS ? result : 0;
}

} // namespace

void TombExplore::createChildren() {
    add(Theme::picture("Art('tombAssets/gate.png')"), {.frame = {0, 190}});
    tombnameTXT = add(Theme::titleBar({}))->title;
    tombnameTXT->setName("tombnameTXT");
    spin = add<Component>({.name = "spincontainer", .frame = {266, 338, Reel::WIDTH, Reel::WIDTH}})->addNew<spinx6>();
    // The case starts 16 pixels left of and above the reel: 250 against 266, and 322 against 338.
    add(Theme::picture("Art('taskAssets/reel/case.png')"), {.frame = {250, 322}});
    progress = add<Gauge>({.frame = {40, 534, 520, 32}}, "tombAssets/score", "greenbar", 2);
    add(Theme::picture("Art('tombAssets/guardian.png')"), {.frame = {552, 514}});
    sorceLabel = add<ShineLabel>({.name = "sorceLabel", .frame = {40, 536, 520}});
    add(Theme::panel(Theme::Panel::Paper), {.frame = {16, 588, 608, 92}});
    tombdesc = add(inkArea(), {.name = "tombdesc", .frame = {36, 601, 568, 68}});
    goldReward = addTile(*this, "goldReward", {16, 688, 196}, Theme::Icon::Gold, tr("TombLayer.stepGold"));
    expReward = addTile(*this, "expReward", {222, 688, 196}, Theme::Icon::Xp, tr("TombLayer.stepExp"));
    completeReward = addTile(*this, "completeReward", {428, 688, 196}, Theme::Icon::Star, tr("TombLayer.hoard"));
    explore = add(Theme::button(tr("TombLayer.explore"), {this, &TombExplore::takeStep}, Theme::Tint::Brass),
                  {.name = "explore", .frame = {200, 778, 240}});
    reflushLabel = add<TimerLabel>({.name = "reflushLabel", .frame = {452, 798, 180}, .visible = false});
    // Added after the page's own widgets, as these panels cover the page when shown.
    addOverlays();

    Theme::apply(Theme::figure.sized(20).centered(), *sorceLabel);
    Theme::apply(Theme::figure, *reflushLabel);
    reflushLabel->setLabel(tr("TombLayer.resting"));
    // draw() only sets the time and never starts the label, so the countdown depends on this.
    reflushLabel->setAutoStart(true);
    // The end of the countdown unlocks the next step without a new answer from the server.
    reflushLabel->addEventListener(Event::COMPLETE, this, [this] { setCoolingDown(false); });
    // Kept last, because the notice handlers write to the widgets created above.
    mediator_.initialized(this);
}

void TombExplore::addOverlays() {
    // Reads pieceFound when the popup is closed, not now, so it may be defined before that pointer
    // is set.
    const auto closePiece = [this] { pieceFound->setVisible(false); };

    cardrewardpenal = add<CardInfoNew>({.name = "cardrewardpenal", .visible = false});
    add<TreaureInfoPanel>({.name = "itemrewardpenal", .visible = false});
    pieceFound = add(Theme::popUp(tr("TombLayer.pieceFound"), {520, 680}, {this, closePiece}),
                     {.name = "pieceFound", .visible = false});
    pieceDetail = pieceFound->add<TreasureDetail>({.frame = {40, 84}});
    tombalert = add<TombAlert>({.name = "tombalert", .frame = Theme::screen, .visible = false});
    tombwin = add<TombSuccessPanel>({.name = "tombwin", .frame = Theme::screen, .visible = false});
    raidyudi = add<RaidYuDi>({.name = "raidyudi", .visible = false});
}

void TombExplore::show() {
    tombalert->setVisible(false);
    raidyudi->setVisible(false);
}

// Leaves the question dialog and the encounter banner alone; show() hides those.
void TombExplore::hideFinds() {
    for (Component* find : std::initializer_list<Component*>{cardrewardpenal, pieceFound, tombwin})
        find->setVisible(false);
}

// Keep this in step with handleResponder(): each notice handled there is listed here.
BusInterests TombExplore::listResponderinterests() const {
    return {ApplicationCMD::GC_EXPLORE_GRAVE_DETAIL,
            ApplicationCMD::GC_EXPLORE_CARD_REWARD,
            ApplicationCMD::GC_EXPLORE_FRAGMENT_REWARD,
            ApplicationCMD::GC_EXPLORE_EXP_GOLE_REWARD,
            ApplicationCMD::GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD,
            ApplicationCMD::GC_EXPLORE_EXEC_RESULT,
            ApplicationCMD::GC_EXPLORE_COMPLETE_FAIL,
            ApplicationCMD::GC_EXPLORE_COMPLETE_INFO,
            ApplicationCMD::GC_EXPLORE_BATTLE_REPORT};
}

void TombExplore::handleResponder(const Notice& notice) {
    notice.on(ApplicationCMD::GC_EXPLORE_GRAVE_DETAIL, this, &TombExplore::draw);
    notice.on(ApplicationCMD::GC_EXPLORE_CARD_REWARD, this, &TombExplore::recordCard);
    notice.on(ApplicationCMD::GC_EXPLORE_FRAGMENT_REWARD, this, &TombExplore::recordPiece);
    notice.on(ApplicationCMD::GC_EXPLORE_EXP_GOLE_REWARD, [this](int exp, int gold) {
        record(Drop::Amounts, {exp, gold});
    });
    notice.on(ApplicationCMD::GC_POWERENEMY_EXPLORE_EXP_GOLE_REWARD, [this](int exp, int gold) {
        record(Drop::RaidBoss, {exp, gold});
    });
    notice.on(ApplicationCMD::GC_EXPLORE_EXEC_RESULT, this, &TombExplore::stopAt);
    notice.on(ApplicationCMD::GC_EXPLORE_COMPLETE_FAIL, this, &TombExplore::recordDefeat);
    notice.on(ApplicationCMD::GC_EXPLORE_COMPLETE_INFO, this, &TombExplore::recordVictory);
    notice.on(ApplicationCMD::GC_EXPLORE_BATTLE_REPORT, this, &TombExplore::recordReport);
}

void TombExplore::draw(const Shared<GraveDetailInfoData>& grave) {
    // takeStep() takes the grave's id from here, so details must have been drawn before the first
    // step.
    gravedetail_ = grave;
    tombdesc->setText(grave->desc);
    tombnameTXT->setText(grave->name);
    goldReward->setText(QString::number(grave->goldReward));
    expReward->setText(QString::number(grave->expReward));
    completeReward->setText(QString::number(grave->completeReward));
    if (grave->cdTime > 0)
        reflushLabel->setMs(grave->cdTime);
    else
        reflushLabel->stop(); // Its end would enable the button in the middle of a later step.
    // This is also what enables the button after a step, when the new details carry no cooldown.
    setCoolingDown(grave->cdTime > 0);
    progress->setFigures(grave->score, grave->maxScore);
    sorceLabel->setValue1(grave->score);
    sorceLabel->setValue2(grave->maxScore);
}

// Button and countdown change together: the countdown is visible exactly while the button is
// disabled.
void TombExplore::setCoolingDown(bool coolingDown) {
    explore->setEnabled(!coolingDown);
    reflushLabel->setVisible(coolingDown);
}

void TombExplore::takeStep() {
    // The step's own answer enables the button again, well before the reel has shown what the step found.
    if (spin->isRunning())
        return;
    SoundManager::getInstance().playEffectSound("execute.mp3");
    ExploreCGMessage::CG_EXPLORE_DO(gravedetail_->id);
    playSpin();
    // Stays disabled until draw() brings details without a cooldown or the countdown completes.
    explore->setEnabled(false);
}

// The timer sends the result notice itself, so a late result ends the spin through stopAt() like a
// real one. A drop recorded before that is kept and still shown.
void TombExplore::playSpin() {
    const auto stopAnyway = [] { EventBus::dispatch(ApplicationCMD::GC_EXPLORE_EXEC_RESULT, FALLBACK_RESULT); };
    currentTimerId_ = Scheduler::callLater(LONGEST_WAIT, {this, stopAnyway});
    spin->playSpin();
}

// Replaces kind and amounts together, so amounts from an earlier drop cannot be paired with a new
// kind.
void TombExplore::record(Drop drop, const Amounts& amounts) {
    dropType_ = drop;
    currentexpgold_ = amounts;
}

void TombExplore::recordCard(const Shared<CardData>& card, int exp, int gold) {
    record(Drop::Card, {exp, gold});
    currentRewardCardInfo_ = card;
}

void TombExplore::recordPiece(const Shared<ItemRewardInfoData>& piece, int exp, int gold) {
    record(Drop::Piece, {exp, gold});
    currentPiece_ = piece;
}

// Defeat, victory and report notices each set the kind to Battle and fill only their own field, so
// the report may come before or after the outcome.
void TombExplore::recordDefeat() {
    dropType_ = Drop::Battle;
    battlewin_.reset();
}

void TombExplore::recordVictory(const QString& graveName, int playerGold, int helpersGold) {
    dropType_ = Drop::Battle;
    battlewin_ = Victory{graveName, playerGold, helpersGold};
}

void TombExplore::recordReport(const QString& report) {
    dropType_ = Drop::Battle;
    battleReport_ = report;
}

void TombExplore::stopAt(int result) {
    // Without this, the fallback would still fire after a result that came in time and send the
    // reel to a second stop.
    currentTimerId_.cancel();
    // The drop is not shown here but by the reel's callback, once it has come to rest.
    spin->setIndex(stopIndexOf(result), {this, &TombExplore::showDrop});
}

void TombExplore::showDrop() {
    // Amounts and kind are taken and cleared before anything is shown, so a second stop of the
    // reel finds None and shows nothing.
    const Amounts amounts = std::exchange(currentexpgold_, {});
    switch (std::exchange(dropType_, Drop::None)) {
    case Drop::None: return;
    case Drop::Battle: return showBattle();
    case Drop::RaidBoss: return raidyudi->show(ViewManager::getInstance().currentView());
    // Cards and pieces break out of the switch to reach the tip below, so the player sees both the
    // find and its experience and gold. Battles and raid bosses return earlier and give no tip.
    case Drop::Card: showCard(); break;
    case Drop::Piece: showPiece(); break;
    case Drop::Amounts: break;
    }
    GlobalTipsManager::setTips(tr("TombLayer.explorereward", amounts.exp, amounts.gold));
}

void TombExplore::showCard() {
    cardrewardpenal->show(currentRewardCardInfo_, CardInfo::REWARD);
    cardrewardpenal->setVisible(true);
}

void TombExplore::showPiece() {
    // The raw reward is converted only now, when it is shown; recordPiece() keeps it as the server
    // sent it.
    pieceDetail->setData(createItemReward(*currentPiece_));
    pieceFound->setVisible(true);
}

/// The outcome is put in place now, to be there when the battle returns to the game world.
void TombExplore::showBattle() {
    // Without a report neither the battle nor its outcome panel appears.
    if (battleReport_.isEmpty())
        return;
    BattleScene::start(battleReport_);
    // A filled battlewin_ means victory and opens the success panel; recordDefeat() empties it,
    // which leads to the question whether to try again.
    if (battlewin_)
        tombwin->showwin(battlewin_->graveName, battlewin_->playerGold, battlewin_->helpersGold);
    else
        tombalert->showbossfail();
}

} // namespace brisko
