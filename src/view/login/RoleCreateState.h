#pragma once

#include "components/busy/TimedBusyPopUp.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "framework/ui/containers/Group.h"
#include "model/records/FieldTypes.h"
#include "platform/time/Timer.h"

namespace brisko {

class Button;
class CheckBox;
class KeyboardEvent;
class Label;
class NativeTextInput;
struct FakeNameTemplateData;

/// The form that asks for a role's name, under a ticker of other players who are setting sail.
class RoleCreateState : public Group, public IResponder {
public:
    void show();
    void exit();

    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

protected:
    void createChildren() override;
    void creationCompleteHandler() override;

private:
    NativeTextInput* addInput(const Placement& placement);
    void createRole();
    void onKey(const KeyboardEvent& event);
    void showRefusal(const QString& text);

    void setPlayerNames(const List<FakeNameTemplateData>& names);
    void advanceTicker();
    void blinkRandomName();

    NativeTextInput* nameInput = nullptr;
    NativeTextInput* codeInput = nullptr;
    Button* randomName = nullptr;
    CheckBox* chx_addAttention = nullptr;
    Label* failText = nullptr;
    std::array<Label*, 4> tickerRows{};

    List<FakeNameTemplateData> playerNames_;
    /// The next of those names to show.
    std::size_t onceTime_ = 0;
    /// Starts the blinking of the dice.
    DelayedCall timer_;
    /// Moves the ticker.
    Ref<Timer> timer2_;
    Ref<Timer> blinker_;
    TimedBusyPopUp busyca_;
    ResponderMediator mediator_;
};

} // namespace brisko
