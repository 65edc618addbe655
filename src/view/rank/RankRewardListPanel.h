#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Button;
class ButtonItemRender;
class DataGroup;
class Label;
class Standing;
class ViewStack;

/// What one leaderboard pays for a score and for a place. It holds the board of the last reply of either kind.
class RankRewardListPanel : public BaseView, public IResponder {
public:
    /// Sends nothing: asking for the list is the caller's business.
    void showScoreTab();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void renderrewardtype(ButtonItemRender& tab);
    void onTabChosen();

    void showScoreRewards(int id, int score, int place, int canClaimAll, const List<ScoreRewardCell>& rewards);
    void showRankRewards(int id, int score, int place, int canClaim, Long date, const List<RankRewardCell>& rewards);

    DataGroup* rewardtypebt = nullptr;
    Standing* standing = nullptr;
    ViewStack* rewardstack = nullptr;
    Group* jifenreward = nullptr;
    DataGroup* jifengroup = nullptr;
    Button* getalljifen = nullptr;
    Group* paimingreward = nullptr;
    DataGroup* paihanggroup = nullptr;
    Label* dateLabel = nullptr;
    Button* getpaiming = nullptr;
    ResponderMediator mediator_;
    int rankID_ = 0;
};

} // namespace brisko
