#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"

namespace brisko {

class Text;
class TombAlert;
class TombExplore;
class TombList;
class TombSuccessPanel;
class TombTeamMake;

/// The tomb screen. Its pages fill themselves; it shows the one that the server's last answer was for.
class TombLayer : public BaseView, public IResponder {
public:
    void onShow() override;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    TombList* tomblistpanel = nullptr;
    TombAlert* tombalert = nullptr;
    TombSuccessPanel* tombwin = nullptr;

private:
    enum State { CLOSED = 0, LIST = 1, TEAM = 2, EXPLORE = 3 };

    void createChildren() override;
    void setState(State state);
    void showTeam();
    void showGrave();
    void showClosed(int from, int until);

    Group* closedNotice = nullptr;
    Text* forbittxt = nullptr;
    TombTeamMake* teammake = nullptr;
    TombExplore* tombexplore = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
