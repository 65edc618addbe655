#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Gauge;
class Label;
class LeaveWordPanel;
class Placard;

/// The raid screen's page of the players who have attacked one boss. From here the player calls friends to help.
class RaidInvite : public BaseView, public IResponder {
public:
    /// Where the page was opened from, which is where its back button leads.
    enum Origin { ELSEWHERE = 0, BOSS_PANEL = 1 };

    void show(Origin origin);

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    LeaveWordPanel* addfriend = nullptr;

private:
    void createChildren() override;
    void showAttackers(const Shared<PowerEnemyBaseInfo>& boss, const List<PowerEnemyAttackInfo>& attackers);
    void goBack();

    Origin incomeflag_ = ELSEWHERE;
    int bossID_ = 0;
    const Ref<ArrayList<Shared<PowerEnemyAttackInfo>>> invitelist_ = make<ArrayList<Shared<PowerEnemyAttackInfo>>>();

    BitmapImage* bossphoto = nullptr;
    Label* bosstitle = nullptr;
    Gauge* life = nullptr;
    Label* bosslife = nullptr;
    Placard* nobody = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
