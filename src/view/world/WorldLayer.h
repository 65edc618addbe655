#pragma once

#include "components/BaseView.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class DataGroup;
class MouseEvent;

/// The chart of the world, on which a tap opens a city that is not locked.
class WorldLayer : public BaseView, public IResponder {
public:
    void onShow() override;
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void showCities(const List<QuestCityViewInfo>& cities);
    void onTap(MouseEvent& event);
    void showCityScreen();

    ResponderMediator mediator_;
    DataGroup* elemapGroup = nullptr;
};

} // namespace brisko
