#pragma once

#include "components/BaseView.h"
#include "framework/core/ArrayList.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Button;
class Placard;

/// The raid screen's first page: every boss that concerns the player, and the button that claims their awards.
class RaidBossList : public BaseView, public IResponder {
public:
    /// Also asks for the list.
    void show();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showBosses(const List<PowerEnemyInfo>& bosses);

    const Ref<ArrayList<Shared<PowerEnemyInfo>>> Bosslist_ = make<ArrayList<Shared<PowerEnemyInfo>>>();
    Button* allprice = nullptr;
    Placard* calmSea = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
