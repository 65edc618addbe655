#pragma once

#include "model/cards/CardData.h"
#include "platform/time/Scheduler.h"
#include "view/climb/ClimbGroup.h"

#include <array>

namespace brisko {

class BitmapImage;
class ClimbComplete;
class ClimbListRewardPanel;
class ClimbProgress;
class SimpleClip;

/// One step of a fight's rewards. It holds what it shows.
struct RewardObject {
    /// Also the order of the steps.
    enum Kind { FIGURES = 1, ITEM = 3, CARD, BOSS, BANNER, FINAL_LIST };

    Kind index;
    Callback<> fun;
};

/// The page of one stage. The server answers a fight with one message for each reward; the page queues them, and when
/// the last has come plays the attack and then one step after the other. A step that waits for the player is ended by
/// `startRewardList`.
class ClimbDetail : public ClimbGroup {
public:
    /// The attack, which is loaded at start-up.
    static Ref<SimpleClip> simpleClip;

    void show() override;
    void hide() override;

    void update(int towerId, int questId, const QString& name, int percent, int executeFlag);
    void updateSoldier(const List<int>& pictureIds);
    void updateBg(int pictureId);

    // The rewards of a fight, in any order. All but the second row of figures queue a step.
    void updateRewardArray(int exp, int gold);
    void updateNextRewardArray(int exp, int gold, int kill, int vim, int rankType, int rankValue);
    void giveItemReward(const Shared<BagItemInfo>& item);
    void giveCardReward(const Shared<CardData>& card);
    void boss(const QString& report);
    void updateTaskComplete(int towerId, int questId);
    void updateRewardList(const List<CardData>& cards, const List<TowerItemRewardInfoData>& items, int restart);

    /// Plays the attack, and then starts the queue.
    void play();
    /// Runs the next step, or ends the fight.
    void startRewardList();

    std::vector<RewardObject> rewardDataList;

private:
    struct Figure {
        QString picture;
        int number;
    };
    using Figures = std::vector<Figure>;

    void createChildren() override;
    void reset();
    void execute(MouseEvent& tap);
    void goBack(MouseEvent& tap);
    void lowerBlocker();
    void chooseSoldiers();
    void showSoldiers(bool shown);
    void endAttack();

    static Figures gained(Figures figures);
    static void flyIn(Group& row, const Figures& figures, const Callback<>& atEnd);
    void flyInFirstRow(const Figures& figures);
    void flyInSecondRow();
    void endFirstRow();
    void executeBoss(const QString& report);

    BitmapImage* bg = nullptr;
    std::array<BitmapImage*, 3> soldiers{};
    Label* title = nullptr;
    ClimbProgress* progress = nullptr;
    Button* button = nullptr;
    ClimbListRewardPanel* rewardList = nullptr;
    ClimbComplete* complete = nullptr;
    Group* baseRewardGroup = nullptr;
    Group* moreRewardGroup = nullptr;
    Component* blocker = nullptr;

    int towerId_ = 0;
    int questId_ = 0;
    List<int> soldierArray_;
    Figures nextRewardArray_;
    DelayedCall blockerTimer_;
    DelayedCall secondRowTimer_;
    DelayedCall firstRowEndTimer_;
};

} // namespace brisko
