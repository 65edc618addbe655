/*
 * Holds the three referral pages behind a tab bar, and takes the replies to their requests through
 * a mediator.
 */
#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DoSpreaderPanel;
class RewardPanel;
class SpreaderListPanel;
class TabBar;

/// The referral screen. Each reply goes to its tab's panel, shown or not.
class SpreaderPanel : public BaseView, public IResponder {
public:
    void onShow() override;
    void onHide() override { setVisible(false); }

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    // Takes a position in the tab bar, not a PanelType.
    void showTab(int index);
    void close();

    // This and the next two accept a null record, which leaves the page as it was.
    void showCode(const Shared<SpreaderDataInfo>& info);
    void showRebate(const Shared<SpreadBackData>& rebate);
    void showRewards(const Shared<SpreadRewardData>& rewards);
    void showReferred(int unused, const List<SpreadUserData>& players);

    // This and the page pointers are null until createChildren has run.
    TabBar* tabList = nullptr;
    DoSpreaderPanel* doSpreadPanel = nullptr;
    RewardPanel* rewardPanel = nullptr;
    SpreaderListPanel* spreaderLista = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
