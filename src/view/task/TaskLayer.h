#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"

namespace brisko {

class AdvanceScroller;
class Button;
class ButtonItemRender;
class DataGroup;
class RaidYuDi;
class Reel;
class TaskComplete;
class TaskItemRender;

/// One city: its missions as tabs, and the chosen mission's quests as rows. A quest's reward is only noted when it
/// arrives, and is delivered when the quest's reel has come to rest.
class TaskLayer : public BaseView, public IResponder {
public:
    /// Covers the screen and spins the reel until the server's outcome, or its absence, stops it.
    void playSpin(Reel* reel);
    void spinisrunning() { spinrunning_ = true; }
    void spinisstop() { spinrunning_ = false; }

    void onShow() override;
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    int cityId = 0;
    int missionId = 0;

private:
    enum class Drop { Nothing = -1, Card, Piece, Tip, Battle, Encounter };

    void createChildren() override;
    void drawTab(ButtonItemRender& tab);
    void drawWaters(TaskItemRender& row);

    void showCity(int id, const QString& name, const List<QuestMissionDetailInfoData>& missions);
    void showMission(int id, const QString& name, int status, const List<QuestDetailInfoData>& quests,
                     const Shared<QuestBossDetailInfoData>& boss);
    void scrollToSelectedTab();
    void missionDataGroup_clickHandler();
    void enterWorld();

    void giveUpWaiting();
    void stopSpin(int result);
    void noteCard(const Shared<CardData>& card);
    void notePiece(const Shared<ItemRewardInfoData>& piece);
    void noteTip(int exp, int gold);
    void noteBattle(const QString& report, int playNow);
    void deliver();
    void startBattle();
    void playCompletion();

    ResponderMediator mediator_;
    Button* enterworldbtn = nullptr;
    AdvanceScroller* missionscroller = nullptr;
    DataGroup* missionDataGroup = nullptr;
    AdvanceScroller* taskscroller = nullptr;
    DataGroup* tasklist = nullptr;
    Component* mask1 = nullptr;
    TaskComplete* taskCompletePanel = nullptr;
    RaidYuDi* raidyudi = nullptr;

    List<QuestMissionDetailInfoData> arrMission_;
    bool bEnterCity_ = false; ///< The next mission answer scrolls the tabs.
    int oldMissionID_ = 0;
    double currentTaskScrollerY_ = 0; ///< Where the list stood when a battle began.

    bool spinrunning_ = false;
    Ref<Reel> curSpin_;
    DelayedCall currentTimerId_;

    Drop dropType_ = Drop::Nothing;
    Shared<CardData> currentRewardCardInfo_;
    Shared<BagItemInfo> currentRewarditemInfo_;
    QString goldTip_;
    QString battleReport_;
};

} // namespace brisko
