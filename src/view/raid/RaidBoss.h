#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/cards/CardData.h"

namespace brisko {

class BitmapImage;
class Gauge;
class GiveCardAni3;
class Label;
class RaidBossChange;
class TimerLabel;

/// The raid screen's page on which one boss is fought. After a won battle it reveals the rewards, and then either
/// shows the boss awakening or leaves.
class RaidBoss : public BaseView, public IResponder {
public:
    /// `origin` is the `ViewType` to which the panel returns.
    void show(int origin);
    /// What follows the rewards.
    void bossAwakenani();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void addButtons();
    void addPortrait();

    void open(int origin, const Shared<PowerEnemyBaseInfo>& boss);
    void draw(const Shared<PowerEnemyBaseInfo>& boss);
    void drawPortrait(const PowerEnemyBaseInfo& boss, bool awakened);
    void leave();
    void showAttackers();
    void announceEscape();

    void keepRewards(const List<CardData>& cards) { rewardcardlist_ = cards; }
    void revealRewards();

    void expectAwakening(const Shared<PowerEnemyBaseInfo>& boss);
    void takeAwakenedForm();
    void finishAwakening();

    int raidBOSSID_ = 0;
    int exlayer_ = 0;
    /// The boss that is shown is alive, and has time left.
    bool mayEscape_ = false;
    bool AwakenTag_ = false;
    Shared<PowerEnemyBaseInfo> powerEnemyAwakenBaseInfo_;
    List<CardData> rewardcardlist_;

    Label* bossname = nullptr;
    Label* bosslv = nullptr;
    Label* bosstype = nullptr;
    Gauge* life = nullptr;
    Label* bosslife = nullptr;
    TimerLabel* reflushLabel = nullptr;
    /// Its origin is the middle of the picture.
    Group* bossspirte = nullptr;
    BitmapImage* bossimage = nullptr;
    BitmapImage* bossboard = nullptr;
    RaidBossChange* juexing = nullptr;
    /// Belongs to the loader.
    GiveCardAni3* reveal_ = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
