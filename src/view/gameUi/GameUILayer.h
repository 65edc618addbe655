#pragma once

#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"

namespace brisko {

class ActivityWindow;
class BagItemUsePanel;
class ButtonItemRender;
class MouseEvent;

/// What stays over every screen of the game world: the notice strip, the bottom bar, and the pop-ups that the server
/// opens.
class GameUILayer : public Group, public IResponder {
public:
    /// For `ApplicationCMD::MAIN_FUN_LIST`: the screen is none of the bar's.
    static constexpr int NO_BUTTON = -1;

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    Group* Bulletin = nullptr;
    ActivityWindow* activity = nullptr;

protected:
    void createChildren() override;

private:
    void renderMainFunc(ButtonItemRender& button);
    void onButtonPressed(MouseEvent& event);
    void pressButtonAt(int index);
    void clickItemRender(const ButtonItemRender& button);

    Component* bottomBtnSelMask = nullptr;
    BagItemUsePanel* itemUseAlert = nullptr;
    /// In the order in which they were first drawn.
    std::vector<Ref<ButtonItemRender>> buttons;
    ResponderMediator mediator_;
};

} // namespace brisko
