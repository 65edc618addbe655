#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class CardInfoNew;
class ClimbBigStages;
class ClimbDetail;
class ClimbItemInfo;
class ClimbSmallStages;
class RaidYuDi;

/// The tower climb: the towers, the stages of one, and one stage. The server's lists decide which page is shown.
class ClimbLayer : public BaseView, public IResponder {
public:
    /// The one in the view registry.
    static ClimbLayer& instance();

    /// Shows the page with that `customName`, and hides the others.
    void showGroupChild(const QString& pageName);

    void onShow() override;
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    Group* group = nullptr;
    ClimbBigStages* bigClimb = nullptr;
    ClimbSmallStages* smallClimb = nullptr;
    ClimbDetail* climbDetail = nullptr;
    CardInfoNew* cardInfo = nullptr;
    ClimbItemInfo* itemInfo = nullptr;
    RaidYuDi* raid = nullptr;

private:
    void createChildren() override;
    void showTowers(const List<TowerInfoData>& towers);
    void showStages(const QString& title, int bgId, const List<TowerQuestInfoData>& stages);
    void giveItem(const Shared<ItemRewardInfoData>& item);

    ResponderMediator mediator_;
};

} // namespace brisko
