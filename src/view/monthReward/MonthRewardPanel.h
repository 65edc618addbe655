#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class Label;

/// The monthly sign-in calendar. The server opens it, and decides whether a claim succeeds.
class MonthRewardPanel : public BaseView, public IResponder {
public:
    void onShow() override;
    /// Leads to the home screen, unless another screen is already taking the calendar's place.
    void onHide() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showMonth(const Shared<MonthRewardData>& calendar);
    void claim();

    /// What hides. The scene behind it stays until the next screen is there.
    Group* sheet = nullptr;
    Label* monthLable = nullptr;
    DataGroup* mouthReward = nullptr;

    Shared<MonthRewardData> calendar_;
    ResponderMediator mediator_;
};

} // namespace brisko
