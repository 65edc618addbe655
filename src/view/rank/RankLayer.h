#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class RankRewardListPanel;
class ViewStack;

/// The leaderboard screen: the list of boards, one board, or its rewards. The last reply decides which is shown.
class RankLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    RankRewardListPanel* rewardlist = nullptr;

private:
    void createChildren() override;
    void showBoards(const List<ScoreRankInfo>& ranklist);
    void showBoardPage();
    void showRewardPage();

    ViewStack* rankstack = nullptr;
    Group* ranktypelistgroup = nullptr;
    DataGroup* ranktypelist = nullptr;
    Group* ranklistpanelgroup = nullptr;
    Group* rankrewardlistpanelgroup = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
