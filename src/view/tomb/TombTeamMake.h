#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class BitmapImage;
class Button;
class Label;
class TextArea;
class TombUsePanel;

/// The tomb screen's page before a grave is entered: who faces whom, for what reward, and with whose help.
class TombTeamMake : public BaseView, public IResponder {
public:
    /// Hides the picker.
    void show();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

private:
    void createChildren() override;
    void draw(const Shared<ExploreTeamInfoData>& team);

    BitmapImage* versus = nullptr;
    Label* player = nullptr;
    Label* boss = nullptr;
    Label* playerget = nullptr;
    Label* friendget = nullptr;
    Label* friendTitle = nullptr;
    TextArea* friendContent = nullptr;
    Button* goteam = nullptr;
    Button* gotomb = nullptr;
    TombUsePanel* friendpenel = nullptr;
    ResponderMediator mediator_;
};

} // namespace brisko
