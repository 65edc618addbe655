#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class CheckBox;
class RadioButton;

/// Lets the player choose which cards a list shows, and in which order. The server keeps the choice; every panel
/// redraws itself from every answer about it.
class SortPanel : public Group, public IResponder {
public:
    /// Who opened the panel.
    enum Mode { NONE, BAG, TARGET_PICKER, SACRIFICE_PICKER, LINEUP_PICKER, UPGRADE_LIST };

    /// `kind` is what a picker lists: 0 heroes, 1 weapons, 2 armour, 3 horses; for the sacrifice picker, 0 heroes and 1
    /// equipment. `fedCard` is that picker's target.
    void show(int mode, int kind = -1, Long fedCard = {});
    /// OK puts the policy into the request batch and leaves it to `queryAgain` to send.
    void showCardUpdateSort(const Callback<>& queryAgain);
    void clear();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;

    void open();
    void close() { setVisible(false); }
    void showPolicy(const Shared<SelectPolicyClientInfo>& policy);
    void forceKinds();
    void onOk();

    ResponderMediator mediator_;
    int state_ = NONE;
    int type_ = -1;
    Long sacrificetarget_;
    Callback<> cardupdatesort_;
    std::vector<CheckBox*> kinds_;
    std::vector<CheckBox*> qualities_;
    std::vector<RadioButton*> orders_;
};

} // namespace brisko
