#pragma once

#include "components/BaseView.h"
#include "framework/mvc/IResponder.h"
#include "framework/mvc/ResponderMediator.h"
#include "model/records/RecordsFwd.h"

namespace brisko {

class Button;
class GmFuncList;
class Label;
class TextInput;

/// The game-master commands that the server grants. It only names them: the server carries them out.
class GmLayer : public BaseView, public IResponder {
public:
    BusInterests listResponderinterests() const override;
    void handleResponder(const Notice& notice) override;

    void UpdateMapList(const List<GmFuncInfoData>& commands);
    /// Runs the command, or asks for its text first.
    void clickGmFunc(const Shared<GmFuncInfoData>& command);

private:
    void createChildren() override;
    void showPrompt(bool shown);
    void confirm();

    GmFuncList* gmMap = nullptr;
    Label* intro = nullptr;
    TextInput* input = nullptr;
    Button* sure = nullptr;
    Component* inputWell = nullptr;
    /// Stands where the prompt would.
    Component* usage = nullptr;

    List<GmFuncInfoData> gmfuncMapList_;
    /// What `sure` runs, once.
    Shared<GmFuncInfoData> armed_;
    ResponderMediator mediator_;
};

} // namespace brisko
