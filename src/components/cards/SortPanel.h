#pragma once

#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/ids/ListKind.h"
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

    /// The sacrifice picker tells only heroes from this kind.
    static constexpr int ANY_EQUIPMENT = 1;

    /// `kind` is the `ListKind` of a picker, and `fedCard` the target of the sacrifice picker.
    void show(int mode, int kind = ListKind::NONE, Long fedCard = {});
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
    int type_ = ListKind::NONE;
    Long sacrificetarget_;
    Callback<> cardupdatesort_;
    std::vector<CheckBox*> kinds;
    std::vector<CheckBox*> qualities;
    std::vector<RadioButton*> orders;
};

} // namespace brisko
